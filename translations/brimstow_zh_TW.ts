<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>關於 Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>版本 %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>網站版</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>透過 Wi-Fi 將原始照片和影片從相機傳輸到您的電腦或網路儲存空間。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用條款</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>相機名稱及其他產品名稱歸其各自擁有者所有。Brimstow 是一款獨立的 App，與任何相機製造商均無關聯，也未獲得其認可。</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow 開發者。</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow 包含下列開放原始碼軟體。</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 已開啟</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 可能仍處於開啟狀態</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 需要重新配對</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>允許 Brimstow 加入 %1 的 Wi-Fi</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>透過 %1 的 Wi-Fi 備份已暫停</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 不在您的網路上</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>沒有相機</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>為了在充電時進行備份，相機已被喚醒，但無法再次關閉，因此可能正在耗用電池電力。請將相機的電源開關打開後再關閉。</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>現在要連線嗎？</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>請開啟相機電源並將其放在這部電腦附近，然後重新連線。</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>相機上已不再有這部電腦的配對資訊。請在系統的 Bluetooth 設定中將其移除，然後按一下這裡重新配對。</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>請檢查 PC Remote 是否已開啟，以及相機是否已加入您的 Wi-Fi 網路；或在「相機」選單中允許使用相機本身的 Wi-Fi。</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>這部電腦無法保留這個大小的快取。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>無法建立 %1：%2。</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow 透過系統的網路服務加入相機的 Wi-Fi，並在每次打開後首次加入時詢問您。在 Brimstow 的視窗中按一下「繼續」以繼續。</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow 未獲准加入相機的 Wi-Fi。Brimstow 在打開後會再次詢問，因此之後首次透過相機的 Wi-Fi 備份時，需要您在電腦上按一下「繼續」。</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>自動備份已完成</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>自動備份已暫停</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>自動備份未完成</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 在自動備份期間停止充電，因此備份已暫停。已備份 %2 張，尚未備份 %3 張。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln 張照片在備份前已從相機的記憶卡中移除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 在充電期間自動備份了 %Ln 張新照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 在充電期間備份了 %Ln 張照片；%2 張無法備份。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>等待同步</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>未充電</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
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
        <translation>動作</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>切換到此相機</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>設定網路…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>取消配對相機…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>相機詳細資訊</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>無法透過連接埠 445 連線。</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>可連線</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲端</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>附近</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>主機名稱或 IP 位址</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>正在登入</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>已登入</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>未登入</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>帳號或密碼不正確。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>快取上限</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>重新配對</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>開啟相機電源以連線。</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>正在等待相機加入您的網路…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>相機不在附近</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>相機在附近，已開啟</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>相機在附近，已關閉</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>此相機需要重新配對。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>正在喚醒相機…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>正在加入相機 Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>正在讀取記憶卡…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>按一下以複製</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln 張照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln 部影片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>需要時連線</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>使用相機本身的 Wi-Fi</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>順序</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>最新的在前</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>最舊的在前</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>同步</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>未同步</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>未收藏</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>拍攝日期</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>有位置資訊</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>無位置資訊</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>快門</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>創意外觀</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>保管庫空間不足</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>無法寫入保管庫</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>下載已停止。請釋放保管庫中的空間，然後在「同步」頁面按一下「恢復」。</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>下載已停止。請檢查保管庫，然後在「同步」頁面按一下「恢復」。</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>保管庫中已有另一個同名檔案，因此已略過此照片。</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>相機傳送了此照片的錯誤資料，因此已略過。</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>保管庫中此照片的未完成副本無法安全地取代，因此已略過。</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>已儲存，但圖庫無法記錄。「檢查並修復」會重新記錄。</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>沒有相符的照片</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>正在打開保管庫…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>配對您的相機</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>配對相機後，每次相機連線時都會自動備份新照片。</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>配對相機…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>尚無收藏</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>尚無照片</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>相機中的照片將顯示在這裡。</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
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
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln 星以上</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>未同步</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>未收藏</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>地圖區域</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>有位置資訊</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>無位置資訊</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>跳至日期</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>此資料夾已包含一個 Brimstow 保管庫。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>無法檢查此資料夾。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
</context>
<context>
    <name>GalleryMap</name>
    <message>
        <source>%L1 km</source>
        <translation>%L1 公里</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1 公尺</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>指南針</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>篩選此區域</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>顯示地圖目前區域內的照片和影片</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>選擇保管庫</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>選擇一個資料夾來儲存已備份的照片。</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>選擇保管庫…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>允許 Brimstow 尋找您的相機</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow 透過 Bluetooth 尋找相機，並透過您的區域網路複製照片。</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>檢視權限…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備就緒</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>用作保管庫</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>管理裝置和儲存空間</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>從收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>加入收藏</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln 星</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>無評分</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>打開 Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登入時打開</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>結束 Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>按一下以重新命名</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>在相機上開啟 PC Remote</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>在此網路上找不到相機</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>請取消，然後重新設定網路。</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>請開啟相機電源</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>其他網路…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新掃描</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>嘗試再次關閉相機</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>正在尋找相機</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>請在相機上確認</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>配對失敗</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>在相機上打開 MENU → Network → Cnct./PC Remote → Smartphone Connection。</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>當相機要求配對時，請選擇 OK。</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>配對新相機…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>請先選擇保管庫。</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>打開 Bluetooth 設定</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配對</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>這部電腦沒有 Bluetooth 配接器，或其 Bluetooth 服務未執行，因此無法配對相機。</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>找不到處於配對模式的相機。請在相機上打開 MENU → Network → Cnct./PC Remote → Smartphone Connection，然後再試一次。</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>配對逾時或已在相機上取消。請在相機上再次打開 Smartphone Connection，然後再試一次。</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>配對未成功。請再試一次。</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>網路名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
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
        <translation>已允許</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>在 Brimstow 結束前允許</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>請連線到網路以進行檢查。</translation>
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
        <translation>尋找附近的相機，並在相機開啟時進行連線。</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth 已關閉或無法使用。按一下以打開 Bluetooth 設定。</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>在您的網路上尋找相機並複製其中的照片。</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>未允許。按一下以打開網路設定。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>在相機開啟或備份完成時通知您。</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>尚無通知服務回應。按一下以重新尋找。</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>定位服務</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>系統不需要位置取用權限即可加入您相機的 Wi-Fi 網路。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允許…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>從收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>加入收藏</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下載</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>在檔案管理器中顯示</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>移除本機檔案</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>從圖庫中刪除…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>照片資訊</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>上一張照片</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>下一張照片</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n 個項目等待中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>本機檔案將移到垃圾桶（沒有垃圾桶時將永久刪除），其記錄和縮圖也會移除。仍在相機上的照片和影片會在相機下次連線時重新出現。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>其備份將保留在圖庫中。僅存於其記憶卡上的照片和影片將從瀏覽畫面中移除，再次配對後會重新出現。</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>取消配對</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>要移除本機檔案嗎？</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>其中部分照片已不在相機上。移除後它們將沒有備份。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>要永久刪除嗎？</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>現在要連線嗎？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>嘗試再次關閉相機</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>選取這些照片</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow 需要取用 Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>要重新啟動 Brimstow 以更改語言嗎？</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>新語言將在下次打開 Brimstow 時使用。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow 透過系統的網路服務 NetworkManager 加入相機的 Wi-Fi。按一下「繼續」會立即檢查系統是否允許 Brimstow 控制網路並保留自己的連線。之後，只要 Brimstow 保持打開，透過相機 Wi-Fi 的備份（包括在充電時備份已關機的相機）就會自動進行，無需您操作。</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>這部電腦的資料庫未打開。</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>跳至日期</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>同步 RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>僅同步 RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>僅同步 %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>在檔案管理器中顯示</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>從圖庫中刪除…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>移除本機檔案</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>在檔案管理器中顯示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>在 %1 中打開</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>用預設 App 打開</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>匯出為 JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>匯出為 JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG 影像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>待上傳</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>相機開啟時同步</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充電時備份</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>自動匯入新照片</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>這部電腦沒有可打開Bluetooth設定的設定應用程式。請在系統設定中打開。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>這部電腦沒有可打開網路設定的設定應用程式。請在系統設定中打開。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>這部電腦沒有可打開通知設定的設定應用程式。請在系統設定中打開。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>這部電腦沒有可打開位置設定的設定應用程式。請在系統設定中打開。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>這部電腦沒有可打開Wi-Fi設定的設定應用程式。請在系統設定中打開。</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>此檔案已損壞，無法顯示。</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>無法完成此操作。</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>無法讀取此資料夾中保管庫的識別檔案。</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>無法將密碼儲存到金鑰圈中。</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>在遠端位置上找不到該檔案。</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>此資料夾屬於 Brimstow 本身的資料，不能存放保管庫。</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>此資料夾位於另一個保管庫內。請選擇那個保管庫的資料夾，或它之外的資料夾。</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>伺服器沒有回應。請確定它已開啟，並且與這部電腦位於同一網路。</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>無法登入此伺服器。</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>無法存取遠端位置。</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>檢查並修復</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>使用共享資料夾…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>顯示照片</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>已同步 %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>無法播放此影片。</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>關於 Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>管理裝置和儲存空間…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登入時打開</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>結束 Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>相機開啟時同步</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>需要時連線</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充電時備份</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>使用相機本身的 Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>配對新相機…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>設定網路…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>圖庫</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>自動匯入新照片</translation>
    </message>
    <message>
        <source>View</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>地圖</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>衛星</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>未設定影像來源：請在偏好設定中將其指定為 mapImageryTiles。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>預設大小</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>半透明視窗</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>同步 RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>保管庫的共享資料夾不提供其檔案列表，無需檢查。</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>尚未存取到保管庫，無需檢查。</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · 韌體 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln 個檔案 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>沒有相機</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新增資料夾 %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>這部電腦透過 Wi-Fi 連上網路，因此加入相機時會離線。建議保持關閉。</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>這部電腦不透過 Wi-Fi 也能保持連線，因此加入相機不會影響其網路連線。建議打開。</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>快門速度</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>曝光補償</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>創意外觀</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍攝時間</translation>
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
        <translation>0 位元組</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>褪色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>銳利度範圍</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1 mm（%2 mm）</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1 EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>檔案系統的最上層不能作為保管庫。</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>此資料夾包含另一個保管庫，位於 %1。</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>您無法在此資料夾中建立檔案。</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>這部電腦</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新增資料夾 %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>北緯 %1°，東經 %2°</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>北緯 %1°，西經 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>南緯 %1°，東經 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>南緯 %1°，西經 %2°</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2 公尺</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>密碼不正確</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>相機找不到此網路。</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>相機無法加入此網路。</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>無法連線到相機。</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>這部電腦仍保留著相機的舊配對資訊。請在 Bluetooth 設定中移除裝置 %1，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>剩餘 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>正在上傳到雲端</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>正在處理保管庫</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>已是最新狀態</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/秒</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>已同步 %Ln 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>剩餘 %Ln 個項目 · 約 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>剩餘 %Ln 個項目 · 不到一分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 小時</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 小時 %2 分鐘</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>正在製作縮圖，剩餘 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>正在從雲端下載以便顯示</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>正在上傳到雲端</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>正在將保管庫與其資料夾進行核對</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>正在更新保管庫的索引</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>正在「%1」上使用。當那部電腦停止使用後，保管庫將在此處打開。</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>找不到「%1」</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>無法存取雲端</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>未儲存雲端的密碼</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>無法檢查保管庫</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>保管庫空間不足</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>無法寫入保管庫</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln 張照片沒有縮圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln 個檔案已損壞</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>這些檔案仍然無法讀取。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>無法播放此影片。</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>重新命名「%1」…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>取消配對「%1」…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>選取新照片（%1）</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>要從圖庫中刪除 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>要取消配對「%1」嗎？</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>此位置沒有垃圾桶，因此 %n 個檔案刪除後將無法復原。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 已開啟</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 可能仍處於開啟狀態</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>為了在充電時進行備份，相機已被喚醒，但無法再次關閉，因此可能正在耗用電池電力。請將相機的電源開關打開後再關閉。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>目前無法變更保管庫。未選擇保管庫。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>目前無法變更保管庫。另一部電腦正在使用該保管庫。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>目前無法變更保管庫。無法存取保管庫。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>目前無法變更保管庫。這部電腦未持有保管庫的租約。</translation>
    </message>
</context>
</TS>
