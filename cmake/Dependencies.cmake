# Every third-party library the modules build on; all come from Debian's packages
# (tools/packages/*.list), none is downloaded.
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 QuickTest Network Concurrent DBus
  Multimedia Bluetooth Widgets Positioning Svg)
# lupdate and lrelease for the catalogues of the interface languages.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
find_package(QCoro6 0.8 REQUIRED COMPONENTS Core Network DBus)
find_package(Qt6Keychain REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBSSH REQUIRED IMPORTED_TARGET libssh)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw_r) # the thread-safe build
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc) # dates written as the locale writes them
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET GLOBAL xcb) # whether a compositor runs on the X display
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0) # the desktop's applications for a file type
pkg_check_modules(GEONAMES REQUIRED IMPORTED_TARGET geonames) # the towns and cities that name a shot's place
if(BRIMSTOW_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
elseif(BRIMSTOW_BENCH)
  find_package(GTest REQUIRED) # the road's benchmark drives the roads' peers, made for the tests
endif()
if(BRIMSTOW_BENCH)
  find_package(benchmark REQUIRED)
endif()
