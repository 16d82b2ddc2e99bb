<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Brimstow에 관하여</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>버전 %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>웹사이트 에디션</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>카메라의 원본 사진과 동영상을 Wi-Fi를 통해 컴퓨터나 네트워크 저장 공간으로 전송합니다.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>카메라 이름 및 기타 제품 이름은 해당 소유자의 자산입니다. Brimstow는 독립적인 앱이며 어떤 카메라 제조사와도 제휴하거나 보증을 받지 않았습니다.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow 개발자.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow에는 다음 오픈 소스 소프트웨어가 포함되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 켜짐</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 전원이 아직 켜져 있을 수 있음</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 찾을 수 없음</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 다시 페어링 필요</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Brimstow가 %1의 Wi-Fi에 연결하도록 허용</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>%1의 Wi-Fi를 통한 백업 일시 정지됨</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 네트워크에 없음</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>카메라 없음</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>충전 중 백업을 위해 카메라를 깨웠지만 다시 끄지 못해 배터리가 소모되고 있을 수 있습니다. 카메라의 전원 스위치를 켰다가 끄십시오.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>지금 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>카메라 전원을 켜고 이 컴퓨터 가까이에 둔 다음 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>카메라에 이 컴퓨터와의 페어링이 더 이상 없습니다. 시스템의 Bluetooth 설정에서 페어링을 제거한 다음 여기를 클릭하여 다시 페어링하십시오.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>PC Remote가 켜져 있고 카메라가 사용자의 Wi-Fi 네트워크에 연결되어 있는지 확인하거나, ‘카메라’ 메뉴에서 카메라 자체 Wi-Fi를 허용하십시오.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>이 컴퓨터에서 유지할 수 없는 캐시 크기입니다.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow는 시스템의 네트워크 서비스를 통해 카메라의 Wi-Fi에 연결하며, 실행 후 처음 연결할 때 확인을 요청합니다. 계속하려면 Brimstow 윈도우에서 ‘계속’을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow가 카메라의 Wi-Fi에 연결하도록 허용되지 않았습니다. Brimstow는 실행 후 다시 요청하므로, 그때 카메라의 Wi-Fi를 통한 첫 백업에는 컴퓨터에서 ‘계속’을 클릭해야 합니다.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>자동 백업 완료</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>자동 백업 일시 정지됨</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>자동 백업 미완료</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>자동 백업 중 %1의 충전이 중지되어 백업이 일시 정지되었습니다. 백업됨: %2, 아직 백업되지 않음: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>사진 %Ln장이 백업되기 전에 카메라의 카드에서 삭제되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1에서 충전 중에 새 사진 %Ln장을 자동으로 백업했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1에서 충전 중에 사진 %Ln장을 백업했습니다. %2장은 백업할 수 없었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>동기화 대기 중</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>충전 안 함</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>0 kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>이 카메라로 전환</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>네트워크 설정…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>카메라 페어링 해제…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>카메라 세부 정보</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>포트 445에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>주변</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>호스트 이름 또는 IP 주소</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>로그인 중</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>로그인 안 됨</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>계정 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>캐시 한도</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>다시 페어링</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>연결하려면 카메라 전원을 켜십시오.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>카메라가 네트워크에 연결되기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>카메라가 근처에 없음</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>카메라 근처에 있음, 켜짐</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>카메라 근처에 있음, 꺼짐</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>이 카메라를 다시 페어링해야 합니다.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>카메라를 깨우는 중…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>카메라 Wi-Fi에 연결하는 중…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>카드를 읽는 중…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>클릭하여 복사</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>사진 %Ln장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>동영상 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>필요할 때 연결</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>카메라 자체 Wi-Fi 사용</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>순서</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신 항목 먼저</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된 항목 먼저</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>동기화</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>동기화 안 됨</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>즐겨찾기 아님</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>촬영 날짜</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>올해</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>위치 있음</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>위치 없음</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>셔터</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>크리에이티브 룩</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>저장소 공간 부족</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>저장소에 쓸 수 없음</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>다운로드가 중지되었습니다. 저장소의 공간을 확보한 다음 ‘동기화’ 페이지에서 ‘재개’를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>다운로드가 중지되었습니다. 저장소를 확인한 다음 ‘동기화’ 페이지에서 ‘재개’를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>이 이름의 다른 파일이 이미 저장소에 있어 이 사진을 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>카메라가 이 사진의 잘못된 데이터를 보내 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>저장소에 있는 이 사진의 완료되지 않은 사본을 안전하게 대체할 수 없어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>저장되었지만 보관함에 기록할 수 없었습니다. ‘확인 및 복구’를 실행하면 다시 기록됩니다.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>일치하는 사진 없음</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>저장소를 여는 중…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>카메라 페어링</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>카메라를 페어링하면 연결될 때마다 새 사진이 자동으로 백업됩니다.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>카메라 페어링…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>아직 즐겨찾기 없음</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>아직 사진 없음</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>카메라의 사진이 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>보기 옵션</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>별 %Ln개 이상</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>올해</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>동기화 안 됨</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>즐겨찾기 아님</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>지도 영역</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>위치 있음</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>위치 없음</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>날짜로 이동</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>이 폴더에는 이미 Brimstow 저장소가 있습니다.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>이 폴더를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
</context>
<context>
    <name>GalleryMap</name>
    <message>
        <source>%L1 km</source>
        <translation>%L1km</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1m</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>나침반</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>이 영역으로 필터링</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>지도에 표시된 영역의 사진 및 동영상 표시</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>저장소 선택</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>백업한 사진을 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>저장소 선택…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Brimstow가 카메라를 찾도록 허용</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow는 Bluetooth로 카메라를 찾고 로컬 네트워크를 통해 사진을 복사합니다.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>권한 검토…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>저장소로 사용</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>기기 및 저장 공간 관리</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>별 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>등급 없음</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Brimstow 열기</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow 종료</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>클릭하여 이름 변경</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>카메라에서 PC Remote 켜기</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>이 네트워크에서 카메라를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>취소한 다음 네트워크를 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>카메라 전원 켜기</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>다른 네트워크…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>다시 검색</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>다시 끄기 시도</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>카메라 찾는 중</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>카메라에서 확인</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>페어링 실패</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>카메라에서 MENU → Network → Cnct./PC Remote → Smartphone Connection을 여십시오.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>카메라에서 페어링을 요청하면 OK를 선택하십시오.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>새 카메라 페어링…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>먼저 저장소를 선택하십시오.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Bluetooth 설정 열기</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>이 컴퓨터에 Bluetooth 어댑터가 없거나 Bluetooth 서비스가 실행되고 있지 않아 카메라를 페어링할 수 없습니다.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>페어링 모드인 카메라를 찾을 수 없습니다. 카메라에서 MENU → Network → Cnct./PC Remote → Smartphone Connection을 연 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>페어링 시간이 초과되었거나 카메라에서 취소되었습니다. 카메라에서 Smartphone Connection을 다시 연 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>페어링하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>네트워크 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number. Write the sign as your language does, with a no-break space before it where the language puts a space (&quot;80 %&quot;).</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>PermissionStatus</name>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Brimstow 종료 시까지 허용됨</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>확인하려면 네트워크에 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>PermissionsPage</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Finds cameras nearby and connects when one is turned on.</source>
        <translation>주변의 카메라를 찾고 카메라가 켜지면 연결합니다.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth가 꺼져 있거나 없습니다. 클릭하면 Bluetooth 설정이 열립니다.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>네트워크에서 카메라를 찾고 사진을 복사합니다.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>허용되지 않음. 클릭하면 네트워크 설정이 열립니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>카메라가 켜지거나 백업이 완료되면 알려 줍니다.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>아직 응답하는 알림 서비스가 없습니다. 클릭하여 다시 찾으십시오.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>위치 서비스</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>카메라의 Wi-Fi 네트워크에 연결하는 데 시스템의 위치 접근 권한은 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>허용…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>동기화 중지</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>로컬 파일 제거</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>보관함에서 삭제…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>사진 정보</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>이전 사진</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>다음 사진</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>대기 중 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>로컬 파일은 휴지통으로 이동되며, 휴지통이 없는 곳에서는 영구적으로 삭제됩니다. 해당 기록과 썸네일도 제거됩니다. 카메라에 남아 있는 사진 및 동영상은 카메라가 다음에 연결될 때 다시 나타납니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>백업은 보관함에 남습니다. 카드에만 있는 사진 및 동영상은 갤러리에서 사라지며 다시 페어링하면 다시 나타납니다.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>페어링 해제</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>로컬 파일을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>이 사진 중 일부는 더 이상 카메라에 없습니다. 제거하면 백업이 남지 않습니다.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>영구적으로 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>영구적으로 삭제</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>지금 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>다시 끄기 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>이 사진 선택</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow에 Wi-Fi 접근 권한이 필요함</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>언어를 변경하려면 Brimstow를 재시작하겠습니까?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>새 언어는 다음에 Brimstow를 열 때 사용됩니다.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 재시작</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow는 시스템의 네트워크 서비스인 NetworkManager를 통해 카메라의 Wi-Fi에 연결합니다. ‘계속’을 클릭하면 시스템이 Brimstow에 네트워크 제어와 자체 연결 유지를 허용하는지 지금 확인합니다. 그러면 Brimstow가 열려 있는 동안 카메라의 Wi-Fi를 통한 백업은, 꺼진 카메라를 충전 중에 백업하는 것을 포함하여, 사용자의 조작 없이 진행됩니다.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>이 컴퓨터의 데이터베이스가 열려 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>날짜로 이동</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 동기화</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>RAW만 동기화</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>%1만 동기화</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>동기화 중지</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>보관함에서 삭제…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>로컬 파일 제거</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>%1에서 열기</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>기본 앱으로 열기</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>JPEG로 내보내기…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>JPEG로 내보내기</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>업로드 대기</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>카메라가 켜지면 동기화</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>충전 중 백업</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>새 사진 자동 가져오기</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>이 컴퓨터에는 Bluetooth 설정을 여는 설정 응용 프로그램이 없습니다. 시스템 설정에서 여십시오.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>이 컴퓨터에는 네트워크 설정을 여는 설정 응용 프로그램이 없습니다. 시스템 설정에서 여십시오.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>이 컴퓨터에는 알림 설정을 여는 설정 응용 프로그램이 없습니다. 시스템 설정에서 여십시오.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>이 컴퓨터에는 위치 설정을 여는 설정 응용 프로그램이 없습니다. 시스템 설정에서 여십시오.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>이 컴퓨터에는 Wi-Fi 설정을 여는 설정 응용 프로그램이 없습니다. 시스템 설정에서 여십시오.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>이 파일은 손상되어 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>작업을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>이 폴더에 있는 저장소 식별 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>암호를 키링에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>원격 위치에서 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>이 폴더는 Brimstow 자체 데이터의 일부이므로 저장소를 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>이 폴더는 다른 저장소 안에 있습니다. 해당 저장소의 폴더나 그 밖의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>서버가 응답하지 않았습니다. 서버가 켜져 있고 이 컴퓨터와 같은 네트워크에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>이 서버에 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>원격 위치에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>확인 및 복구</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>공유 폴더 사용…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>사진 보기</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>동기화됨: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>동영상을 재생할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Brimstow에 관하여</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>기기 및 저장 공간 관리…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow 종료</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>카메라가 켜지면 동기화</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>필요할 때 연결</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>충전 중 백업</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>카메라 자체 Wi-Fi 사용</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>새 카메라 페어링…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>네트워크 설정…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>새 사진 자동 가져오기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>지도</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>위성</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>이미지 소스가 설정되지 않았습니다. 환경설정에서 mapImageryTiles로 지정하십시오.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>기본 크기</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>반투명 창</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>보기 옵션</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 동기화</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>저장소의 공유 폴더가 파일 목록을 제공하지 않으므로 확인할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>저장소에 연결되지 않았으므로 확인할 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · 펌웨어 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>파일 %Ln개 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>카메라 없음</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>새 폴더 %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>이 컴퓨터는 Wi-Fi로 온라인 상태이므로 카메라에 연결되어 있는 동안 오프라인이 됩니다. 끈 상태로 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>이 컴퓨터는 Wi-Fi 없이도 온라인 상태가 유지되므로 카메라에 연결해도 연결에 영향을 주지 않습니다. 켜는 것이 좋습니다.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>셔터 속도</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>노출 보정</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>크리에이티브 룩</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>촬영 일시</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <translation>0바이트</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>페이드</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>선명도 범위</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>명료도</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1mm(%2mm)</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>파일 시스템의 최상위는 저장소가 될 수 없습니다.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>이 폴더에는 다른 저장소가 있습니다(위치: %1).</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>이 폴더에 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>새 폴더 %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>북위 %1°, 동경 %2°</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>북위 %1°, 서경 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>남위 %1°, 동경 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>남위 %1°, 서경 %2°</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2m</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>카메라가 이 네트워크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>카메라가 이 네트워크에 연결하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>카메라에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>이 컴퓨터에 아직 카메라의 이전 페어링 정보가 남아 있습니다. Bluetooth 설정에서 %1 기기를 제거한 다음 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>항목 %n개 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>클라우드에 업로드하는 중</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>저장소 작업 중</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/초</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>항목 %Ln개 동기화됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>항목 %Ln개 남음 · 약 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>항목 %Ln개 남음 · 1분 미만</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1시간 %2분</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>썸네일 만드는 중, %Ln개 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>표시하기 위해 클라우드에서 다운로드하는 중</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>클라우드에 업로드하는 중</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>저장소를 해당 폴더와 대조하는 중</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>저장소 색인을 업데이트하는 중</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>‘%1’에서 사용 중입니다. 해당 컴퓨터가 사용을 마치면 저장소가 여기에서 열립니다.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>‘%1’을(를) 찾을 수 없음</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>클라우드에 연결할 수 없음</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>클라우드 암호가 저장되어 있지 않음</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>저장소를 확인할 수 없음</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>저장소 공간 부족</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>저장소에 쓸 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>사진 %Ln장에 썸네일이 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>파일 %Ln개가 손상됨</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>이 파일들은 여전히 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>동영상을 재생할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>‘%1’ 이름 변경…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>‘%1’ 페어링 해제…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>새 사진 선택(%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>보관함에서 항목 %n개를 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>‘%1’ 페어링을 해제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>이 위치에는 휴지통이 없으므로 삭제 후 파일 %n개를 복구할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 켜짐</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 전원이 아직 켜져 있을 수 있음</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>충전 중 백업을 위해 카메라를 깨웠지만 다시 끄지 못해 배터리가 소모되고 있을 수 있습니다. 카메라의 전원 스위치를 켰다가 끄십시오.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>지금은 저장소를 변경할 수 없습니다. 선택된 저장소가 없습니다.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>지금은 저장소를 변경할 수 없습니다. 다른 컴퓨터가 저장소를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>지금은 저장소를 변경할 수 없습니다. 저장소에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>지금은 저장소를 변경할 수 없습니다. 이 컴퓨터에 저장소 임대가 없습니다.</translation>
    </message>
</context>
</TS>
