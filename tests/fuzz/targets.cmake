# The fuzz targets, the kit sources each one is built from and the libraries besides Qt that a
# target links (BRIMSTOW_FUZZ_LIBRARIES_<target>): read by the clang project here and by the
# corpus replay of the main build (Replay.cmake), so both build the same program.
set(BRIMSTOW_FUZZ_TARGETS PacketReaderFuzzer ContentsDatasetFuzzer TIFFReaderFuzzer SidecarFuzzer
  CameraRecordFuzzer CameraListFuzzer DeviceDescriptionFuzzer GatewayRoutesFuzzer VaultPathFuzzer
  IndexAdoptionFuzzer)
set(BRIMSTOW_FUZZ_SOURCES_PacketReaderFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/PTPSession/DatasetCursor.cpp
  BrimstowKit/PTPSession/Transaction.cpp BrimstowKit/PTPSession/PacketSocket.cpp
  BrimstowKit/PTPSession/PTPPackets.cpp BrimstowKit/Base/FileDescriptor.cpp BrimstowKit/Base/SystemError.cpp)
set(BRIMSTOW_FUZZ_SOURCES_ContentsDatasetFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/PTPSession/DatasetCursor.cpp
  BrimstowKit/PTPSession/ContentsDataset.cpp BrimstowKit/PTPSession/DeviceInfo.cpp
  BrimstowKit/PTPSession/StorageInfo.cpp)
set(BRIMSTOW_FUZZ_SOURCES_TIFFReaderFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/Shots/TIFFReader.cpp BrimstowKit/Shots/CreativeLook.cpp)
set(BRIMSTOW_FUZZ_SOURCES_SidecarFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/Shots/XMPSidecar.cpp BrimstowKit/Values/PathText.cpp
  BrimstowKit/Vault/VaultFiles.cpp BrimstowKit/Base/FileDescriptor.cpp BrimstowKit/Base/SystemError.cpp
  BrimstowKit/Base/DurableWrite.cpp BrimstowKit/Platform/Trash.cpp
  BrimstowKit/Platform/FreedesktopTrash.cpp BrimstowKit/Base/PrivateFolder.cpp)
set(BRIMSTOW_FUZZ_SOURCES_CameraRecordFuzzer BrimstowKit/CameraLink/BluetoothRecords.cpp
  BrimstowKit/Values/SSHCredentials.cpp)
set(BRIMSTOW_FUZZ_SOURCES_CameraListFuzzer BrimstowKit/CameraLink/CameraList.cpp
  BrimstowKit/CameraLink/CameraCatalog.cpp BrimstowKit/CameraLink/BluetoothRecords.cpp
  BrimstowKit/Values/SSHCredentials.cpp)
set(BRIMSTOW_FUZZ_SOURCES_DeviceDescriptionFuzzer BrimstowKit/CameraLink/CameraDiscovery.cpp)
set(BRIMSTOW_FUZZ_SOURCES_GatewayRoutesFuzzer BrimstowKit/Platform/LocalNetwork.cpp BrimstowKit/Base/FileDescriptor.cpp)
set(BRIMSTOW_FUZZ_SOURCES_VaultPathFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/Vault/VaultFiles.cpp BrimstowKit/Values/PathText.cpp BrimstowKit/Values/ContentFile.cpp
  BrimstowKit/Base/FileDescriptor.cpp BrimstowKit/Base/SystemError.cpp BrimstowKit/Base/DurableWrite.cpp
  BrimstowKit/Platform/Trash.cpp BrimstowKit/Platform/FreedesktopTrash.cpp BrimstowKit/Base/PrivateFolder.cpp)
set(BRIMSTOW_FUZZ_SOURCES_IndexAdoptionFuzzer BrimstowKit/Base/ThreadRules.cpp
  BrimstowKit/Storage/SQLite.cpp BrimstowKit/Storage/LibraryDatabase.cpp BrimstowKit/Storage/LibraryDatabaseItems.cpp
  BrimstowKit/Storage/StemIndex.cpp BrimstowKit/Values/CameraItem.cpp BrimstowKit/Values/Version.cpp BrimstowKit/Values/Fnv1a64.cpp
  BrimstowKit/Storage/LibraryDatabaseMarks.cpp BrimstowKit/Values/ContentFile.cpp BrimstowKit/Base/SideBySide.cpp
  BrimstowKit/Async/Clock.cpp BrimstowKit/Values/PathText.cpp BrimstowKit/Base/FileDescriptor.cpp)
set(BRIMSTOW_FUZZ_LIBRARIES_IndexAdoptionFuzzer SQLite::SQLite3)
