<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>关于 Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>版本 %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>网站版</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>通过 Wi-Fi 将原始照片和视频从相机传输到你的电脑或网络存储。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>相机名称及其他产品名称归其各自所有者所有。Brimstow 是一款独立的应用，与任何相机制造商均无关联，也未获得其认可。</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow 开发者。</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow 包含以下开源软件。</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 已开启</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 可能仍处于开启状态</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>未找到 %1</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 需要重新配对</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>允许 Brimstow 加入 %1 的 Wi-Fi</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>通过 %1 的 Wi-Fi 备份已暂停</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 不在你的网络中</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>无相机</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>为在充电时进行备份，相机已被唤醒，但无法再次关闭，因此可能正在消耗电池电量。请将相机的电源开关打开后再关闭。</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>现在连接吗？</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>请打开相机电源并将其放在这台电脑附近，然后重新连接。</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>相机上已不再有这台电脑的配对信息。请在系统的 Bluetooth 设置中将其移除，然后点击此处重新配对。</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>请检查 PC Remote 是否已开启，以及相机是否已加入你的 Wi-Fi 网络；或者在“相机”菜单中允许使用相机自身的 Wi-Fi。</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>这台电脑无法保留这个大小的缓存。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法创建 %1：%2。</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow 通过系统的网络服务加入相机的 Wi-Fi，并在每次打开后首次加入时询问你。在 Brimstow 的窗口中点击“继续”以继续。</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow 未获准加入相机的 Wi-Fi。Brimstow 在打开后会再次询问，因此之后首次通过相机的 Wi-Fi 备份时，需要你在电脑上点击“继续”。</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>自动备份已完成</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>自动备份已暂停</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>自动备份未完成</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 在自动备份期间停止了充电，因此备份已暂停。已备份 %2 张，尚未备份 %3 张。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln 张照片在备份前已从相机存储卡中移除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 在充电期间自动备份了 %Ln 张新照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 在充电期间备份了 %Ln 张照片；%2 张无法备份。</numerusform>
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
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>未在充电</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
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
        <translation>操作</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>切换到此相机</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>设置网络…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>取消配对相机…</translation>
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
        <translation>相机详细信息</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>无法通过端口 445 访问。</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>可访问</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>附近</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>主机名或 IP 地址</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>账户或密码不正确。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>缓存上限</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>重新配对</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>打开相机电源以连接。</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>正在等待相机加入你的网络…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>相机不在附近</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>相机在附近，已开启</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>相机在附近，已关闭</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>此相机需要重新配对。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>正在唤醒相机…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>正在加入相机 Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>正在读取存储卡…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>点击以复制</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln 个视频</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>需要时连接</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>使用相机自身的 Wi-Fi</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>最新的在前</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>最早的在前</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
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
        <translation>评级</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>拍摄日期</translation>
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
        <translation>有位置信息</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>无位置信息</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>快门</translation>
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
        <translation>创意外观</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>保管库空间不足</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>无法写入保管库</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>下载已停止。请释放保管库中的空间，然后在“同步”页面点击“恢复”。</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>下载已停止。请检查保管库，然后在“同步”页面点击“恢复”。</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>保管库中已有另一个同名文件，因此已跳过此照片。</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>相机发送了此照片的错误数据，因此已跳过。</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>保管库中此照片的未完成副本无法被安全替换，因此已跳过。</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>已保存，但图库无法记录。“检查并修复”会重新记录。</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>没有匹配的照片</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>正在打开保管库…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>配对你的相机</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>配对相机后，每次相机连接时都会自动备份新照片。</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>配对相机…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>还没有收藏</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>还没有照片</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>相机中的照片将显示在这里。</translation>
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
        <translation>显示选项</translation>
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
        <translation>快门</translation>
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
            <numerusform>%Ln 星及以上</numerusform>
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
        <translation>视频</translation>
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
        <translation>地图区域</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>有位置信息</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>无位置信息</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>跳转到日期</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>正在使用</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>此文件夹已包含一个 Brimstow 保管库。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>无法检查此文件夹。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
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
        <translation>%L1 米</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>指南针</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>筛选此区域</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>显示地图当前区域内的照片和视频</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>保管库</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>选择保管库</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>选择一个文件夹来存储已备份的照片。</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>选择保管库…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>允许 Brimstow 查找你的相机</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow 通过 Bluetooth 查找相机，并通过你的本地网络复制照片。</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>查看权限…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>用作保管库</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>保管库</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>管理设备和存储</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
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
        <translation>评级</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>无评级</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>打开 Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>退出 Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>点击以重命名</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>在相机上开启 PC Remote</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>在此网络上未找到相机</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>请取消，然后重新设置网络。</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>请打开相机电源</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>其他网络…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新扫描</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>尝试再次关闭相机</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>正在查找相机</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>请在相机上确认</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>配对失败</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>在相机上打开 MENU → Network → Cnct./PC Remote → Smartphone Connection。</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>当相机请求配对时，请选择 OK。</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>配对新相机…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>请先选择保管库。</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>打开 Bluetooth 设置</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>这台电脑没有 Bluetooth 适配器，或其 Bluetooth 服务未运行，因此无法配对相机。</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>未找到处于配对模式的相机。请在相机上打开 MENU → Network → Cnct./PC Remote → Smartphone Connection，然后重试。</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>配对超时或已在相机上取消。请在相机上再次打开 Smartphone Connection，然后重试。</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>配对未成功。请重试。</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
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
        <translation>已允许</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>在 Brimstow 退出前允许</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>请连接到网络以进行检查。</translation>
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
        <translation>查找附近的相机，并在相机开启时进行连接。</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth 已关闭或不可用。点击以打开 Bluetooth 设置。</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>在你的网络上查找相机并复制其中的照片。</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>未允许。点击以打开网络设置。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>在相机开启或备份完成时通知你。</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>尚无通知服务响应。点击以重新查找。</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>定位服务</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>系统无需位置访问权限即可加入你的相机的 Wi-Fi 网络。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允许…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>移除本地文件</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>从图库中删除…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>照片信息</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>上一张照片</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>下一张照片</translation>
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
            <numerusform>%n 项等待中</numerusform>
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
        <translation>本地文件将被移到回收站（没有回收站时将被永久删除），其记录和缩略图也会被移除。仍在相机上的照片和视频会在相机下次连接时重新出现。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>其备份将保留在图库中。仅存于其存储卡上的照片和视频将从浏览界面中移除，再次配对后会重新出现。</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>取消配对</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>要移除本地文件吗？</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>其中部分照片已不在相机上。移除后它们将没有备份。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>要永久删除吗？</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>现在连接吗？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>尝试再次关闭相机</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>选择这些照片</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow 需要访问 Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>要重新启动 Brimstow 以更改语言吗？</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>新语言将在下次打开 Brimstow 时使用。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow 通过系统的网络服务 NetworkManager 加入相机的 Wi-Fi。点击“继续”会立即检查系统是否允许 Brimstow 控制网络并保留自己的连接。之后，只要 Brimstow 保持打开，通过相机 Wi-Fi 的备份（包括在充电时备份已关机的相机）就会自动进行，无需你操作。</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>这台电脑的数据库未打开。</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>跳转到日期</translation>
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
        <translation>仅同步 RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>仅同步 %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>从图库中删除…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>移除本地文件</translation>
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
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>在 %1 中打开</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>用默认应用打开</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>导出为 JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>导出为 JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>评级</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>待上传</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>相机开启时同步</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充电时备份</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>自动导入新照片</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>这台电脑没有可以打开Bluetooth设置的设置应用。请在系统设置中打开。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>这台电脑没有可以打开网络设置的设置应用。请在系统设置中打开。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>这台电脑没有可以打开通知设置的设置应用。请在系统设置中打开。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>这台电脑没有可以打开位置设置的设置应用。请在系统设置中打开。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>这台电脑没有可以打开Wi-Fi设置的设置应用。请在系统设置中打开。</translation>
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
        <translation>此文件已损坏，无法显示。</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>无法完成此操作。</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>无法读取此文件夹中保管库的标识文件。</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>无法将密码保存到密钥环中。</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>在远程位置上找不到该文件。</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>此文件夹属于 Brimstow 自身的数据，不能存放保管库。</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>此文件夹位于另一个保管库内。请选择那个保管库的文件夹，或它之外的文件夹。</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>服务器没有响应。请确保它已开启，并且与这台电脑在同一网络中。</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>无法登录此服务器。</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>无法访问远程位置。</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>检查并修复</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>使用共享文件夹…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>显示照片</translation>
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
        <translation>暂停</translation>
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
        <translation>无法播放此视频。</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>关于 Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>管理设备和存储…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>退出 Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>相机开启时同步</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>需要时连接</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充电时备份</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>使用相机自身的 Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>配对新相机…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>设置网络…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>自动导入新照片</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>保管库</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>地图</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>卫星</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>未设置影像来源：请在偏好设置中将其指定为 mapImageryTiles。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>默认大小</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>半透明窗口</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>同步 RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>保管库的共享文件夹不提供其文件列表，无需检查。</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>尚未访问到保管库，无需检查。</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · 固件 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln 个文件 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>无相机</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>这台电脑通过 Wi-Fi 联网，因此加入相机时会断开网络。建议保持关闭。</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>这台电脑不通过 Wi-Fi 也能保持联网，因此加入相机不会影响其网络连接。建议打开。</translation>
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
        <translation>快门速度</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>曝光补偿</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>创意外观</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍摄时间</translation>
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
        <translation>0 字节</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>褪色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>锐度范围</translation>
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
        <translation>文件系统的顶层不能作为保管库。</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>此文件夹包含另一个保管库，位于 %1。</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>你无法在此文件夹中创建文件。</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>北纬 %1°，东经 %2°</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>北纬 %1°，西经 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>南纬 %1°，东经 %2°</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>南纬 %1°，西经 %2°</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2 米</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>相机找不到此网络。</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>相机无法加入此网络。</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>无法连接到相机。</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>这台电脑仍保留着相机的旧配对信息。请在 Bluetooth 设置中移除设备 %1，然后重试。</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>剩余 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>正在上传到云端</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>正在处理保管库</translation>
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
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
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
            <numerusform>%Ln 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>已同步 %Ln 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>剩余 %Ln 项 · 约 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>剩余 %Ln 项 · 不到一分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>正在生成缩略图，剩余 %Ln 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>正在从云端下载以便显示</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>正在上传到云端</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>正在将保管库与其文件夹进行核对</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>正在更新保管库的索引</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>正在“%1”上使用。当那台电脑停止使用后，保管库将在此处打开。</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>找不到“%1”</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>无法访问云端</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>未保存云端的密码</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>无法检查保管库</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>保管库空间不足</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>无法写入保管库</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln 张照片没有缩略图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln 个文件已损坏</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>这些文件仍然无法读取。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>无法播放此视频。</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>重命名“%1”…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>取消配对“%1”…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>选择新照片（%1）</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>要从图库中删除 %n 项吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>要取消配对“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>此位置没有回收站，因此 %n 个文件删除后将无法恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 已开启</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 可能仍处于开启状态</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>为在充电时进行备份，相机已被唤醒，但无法再次关闭，因此可能正在消耗电池电量。请将相机的电源开关打开后再关闭。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>目前无法更改保管库。未选择保管库。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>目前无法更改保管库。另一台电脑正在使用该保管库。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>目前无法更改保管库。无法访问保管库。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>目前无法更改保管库。这台电脑未持有保管库的租约。</translation>
    </message>
</context>
</TS>
