<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Brimstowについて</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>バージョン %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Webサイト版</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>カメラのオリジナルの写真と動画を、Wi-Fi経由でコンピュータまたはネットワークストレージに転送します。</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>カメラ名およびその他の製品名は、各所有者に帰属します。Brimstowは独立したアプリであり、いずれのカメラメーカーとも提携しておらず、承認も受けていません。</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow開発者</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstowには以下のオープンソースソフトウェアが含まれています。</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1の電源がオンです</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1の電源がオンのままの可能性があります</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1が見つかりません</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1を再度ペアリングする必要があります</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Brimstowに%1のWi-Fiへの接続を許可してください</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>%1のWi-Fi経由のバックアップを一時停止しました</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1がネットワーク上にありません</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>充電中のバックアップのためにカメラを起動しましたが、再び電源を切れなかったため、バッテリーが消耗している可能性があります。カメラの電源スイッチを一度オンにしてからオフにしてください。</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>今すぐ接続しますか？</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>カメラの電源を入れ、このコンピュータの近くに置いてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>カメラにこのコンピュータとのペアリング情報がなくなっています。システムのBluetooth設定でペアリングを削除してから、ここをクリックして再度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>PC Remoteがオンになっていて、カメラがお使いのWi-Fiネットワークに接続していることを確認してください。または、「カメラ」メニューでカメラ自身のWi-Fiを許可してください。</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>このキャッシュサイズはこのコンピュータでは保持できません。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1を作成できません: %2。</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstowはシステムのネットワークサービスを通じてカメラのWi-Fiに接続し、起動後の最初の接続時に確認を求めます。続けるにはBrimstowのウインドウで「続ける」をクリックしてください。</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>BrimstowはカメラのWi-Fiへの接続を許可されませんでした。Brimstowは起動後に再度確認を求めるため、その後カメラのWi-Fi経由で最初にバックアップするときは、コンピュータで「続ける」をクリックする必要があります。</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>自動バックアップが完了しました</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>自動バックアップを一時停止しました</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>自動バックアップが完了していません</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>自動バックアップ中に%1の充電が停止したため、バックアップを一時停止しました。バックアップ済み: %2、未バックアップ: %3。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln枚の写真がバックアップ前にカメラのカードから削除されました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1は充電中に新しい写真%Ln枚を自動的にバックアップしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1は充電中に写真%Ln枚をバックアップしました。%2枚はバックアップできませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>同期待ち</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>充電していません</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>0 KB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>このカメラに切り替える</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>ネットワークを設定…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>カメラのペアリングを解除…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>カメラの詳細</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>ポート445で到達できません。</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>到達可能</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>近くのサーバ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>サーバアドレス</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>ホスト名またはIPアドレス</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>サインイン中</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>サインインしていません</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>アカウントまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>キャッシュの上限</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>再度ペアリング</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>接続するにはカメラの電源を入れてください。</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>カメラがネットワークに接続するのを待っています…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>カメラが近くにありません</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>カメラが近くにあります（電源オン）</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>カメラが近くにあります（電源オフ）</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>このカメラは再度ペアリングする必要があります。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>カメラを起動しています…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>カメラのWi-Fiに接続しています…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>カードを読み取っています…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>クリックしてコピー</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>写真%Ln枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>動画%Ln本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>必要なときに接続</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>カメラ自身のWi-Fiを使用</translation>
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
        <translation>撮影</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>並び順</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>同期</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>お気に入り以外</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>レーティング</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>撮影日</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>位置情報あり</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>位置情報なし</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>クリエイティブルック</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>保管庫の空き容量が不足しています</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>保管庫に書き込めません</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>ダウンロードが停止しました。保管庫の空き容量を増やしてから、「同期」ページで「再開」をクリックしてください。</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>ダウンロードが停止しました。保管庫を確認してから、「同期」ページで「再開」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>同じ名前の別のファイルがすでに保管庫にあるため、この写真はスキップされました。</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>カメラからこの写真の不正なデータが送られたため、スキップされました。</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>保管庫にあるこの写真の未完成のコピーを安全に置き換えられないため、スキップされました。</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>保存されましたが、ライブラリに記録できませんでした。「確認と修復」で再度記録されます。</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>一致する写真はありません</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>保管庫を開いています…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>カメラをペアリング</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>カメラをペアリングすると、接続するたびに新しい写真が自動的にバックアップされます。</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>カメラをペアリング…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>お気に入りはまだありません</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>写真はまだありません</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>カメラの写真がここに表示されます。</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>表示設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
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
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Lnつ星以上</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>お気に入り以外</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>地図のエリア</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>位置情報あり</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>位置情報なし</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>日付へ移動</translation>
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
        <translation>このフォルダにはすでにBrimstowの保管庫があります。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>このフォルダを確認できません。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
</context>
<context>
    <name>GalleryMap</name>
    <message>
        <source>%L1 km</source>
        <translation>%L1 km</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1 m</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>コンパス</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>このエリアで絞り込む</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>地図に表示されている範囲の撮影データを表示</translation>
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
        <translation>保管庫を選択</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>バックアップした写真を保存するフォルダを選択してください。</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>保管庫を選択…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Brimstowにカメラの検出を許可</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>BrimstowはBluetoothでカメラを見つけ、ローカルネットワーク経由で写真をコピーします。</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>アクセス許可を確認…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>保管庫として使用</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>デバイスとストレージを管理</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Lnつ星</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>レーティング</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>レーティングなし</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Brimstowを開く</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstowを終了</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>クリックして名前を変更</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>カメラでPC Remoteをオンにしてください</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>このネットワークでカメラが見つかりませんでした</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>キャンセルしてから、ネットワークをもう一度設定してください。</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>カメラの電源を入れてください</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>その他のネットワーク…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再スキャン</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>もう一度電源を切ってみる</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>カメラを探しています</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>カメラで確認してください</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>ペアリングに失敗しました</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>カメラで MENU → Network → Cnct./PC Remote → Smartphone Connection を開いてください。</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>カメラでペアリングを求められたら、OKを選択してください。</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>新しいカメラをペアリング…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>先に保管庫を選択してください。</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Bluetooth設定を開く</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>このコンピュータにBluetoothアダプタがないか、Bluetoothサービスが実行されていないため、カメラをペアリングできません。</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>ペアリングモードのカメラが見つかりませんでした。カメラで MENU → Network → Cnct./PC Remote → Smartphone Connection を開いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>ペアリングがタイムアウトしたか、カメラでキャンセルされました。カメラでもう一度 Smartphone Connection を開いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>ペアリングできませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>接続</translation>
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
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Brimstowの終了まで許可</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>確認するにはネットワークに接続してください。</translation>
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
        <translation>近くのカメラを見つけ、カメラの電源が入ると接続します。</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetoothがオフになっているか、ありません。クリックするとBluetooth設定が開きます。</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>ネットワーク上のカメラを見つけ、その写真をコピーします。</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>許可されていません。クリックするとネットワーク設定が開きます。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>カメラの電源が入ったときやバックアップが完了したときにお知らせします。</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>応答する通知サービスがまだありません。クリックすると再確認します。</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>位置情報サービス</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>カメラのWi-Fiネットワークに接続するのに、システムは位置情報へのアクセスを必要としません。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>許可…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>同期を停止</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>ローカルファイルを削除</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>ライブラリから削除…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>写真の情報</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>前の写真</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>次の写真</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>待機中: %n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>ローカルファイルはゴミ箱に移動されます（ゴミ箱がない場所では完全に削除されます）。その記録とサムネールも削除されます。カメラに残っている撮影データは、次回カメラが接続したときに再び表示されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>バックアップはライブラリに残ります。カードにしかない撮影データはギャラリーから消え、再度ペアリングすると再び表示されます。</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>ペアリング解除</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>ローカルファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>これらの写真の一部はすでにカメラにありません。削除すると、バックアップがなくなります。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>完全に削除しますか？</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>今すぐ接続しますか？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>もう一度電源を切ってみる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>これらの写真を選択</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>BrimstowにWi-Fiへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>言語を変更するためにBrimstowを再起動しますか？</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>新しい言語は次回Brimstowを開いたときに使用されます。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>BrimstowはシステムのネットワークサービスであるNetworkManagerを通じてカメラのWi-Fiに接続します。「続ける」をクリックすると、システムがBrimstowにネットワークの制御と独自の接続の保持を許可しているかを今すぐ確認します。その後は、Brimstowが開いている間、カメラのWi-Fi経由のバックアップ（電源がオフのカメラを充電中にバックアップすることも含む）は操作なしで実行されます。</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>このコンピュータのデータベースが開いていません。</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>日付へ移動</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1を同期</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>RAWのみ同期</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>%1のみ同期</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>同期を停止</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>ライブラリから削除…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>ローカルファイルを削除</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>%1で開く</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>デフォルトのアプリで開く</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>JPEGとして書き出す…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>JPEGとして書き出す</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>レーティング</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>アップロード待ち</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>カメラの電源が入ったら同期</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充電中にバックアップ</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>このコンピュータにはBluetooth設定を開く設定アプリケーションがありません。システムの設定で開いてください。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>このコンピュータにはネットワーク設定を開く設定アプリケーションがありません。システムの設定で開いてください。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>このコンピュータには通知設定を開く設定アプリケーションがありません。システムの設定で開いてください。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>このコンピュータには位置情報設定を開く設定アプリケーションがありません。システムの設定で開いてください。</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>このコンピュータにはWi-Fi設定を開く設定アプリケーションがありません。システムの設定で開いてください。</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>このファイルは破損しているため表示できません。</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>操作を完了できませんでした。</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>このフォルダにある保管庫の識別ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>パスワードをキーリングに保存できませんでした。</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>リモートにファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>このフォルダはBrimstow自身のデータの一部であるため、保管庫を置くことはできません。</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>このフォルダは別の保管庫の中にあります。その保管庫のフォルダか、その外にあるフォルダを選択してください。</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>ユーザ名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>サーバが応答しませんでした。サーバの電源が入っていて、このコンピュータと同じネットワークにあることを確認してください。</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>このサーバにサインインできません。</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>リモートに接続できません。</translation>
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
        <translation>確認と修復</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>共有フォルダを使用…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>写真を表示</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>同期済み: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>この動画は再生できません。</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Brimstowについて</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>デバイスとストレージを管理…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstowを終了</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>カメラの電源が入ったら同期</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>必要なときに接続</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>充電中にバックアップ</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>カメラ自身のWi-Fiを使用</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>新しいカメラをペアリング…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>ネットワークを設定…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>保管庫</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>地図</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>航空写真</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>画像ソースが設定されていません。環境設定でmapImageryTilesとして指定してください。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>標準サイズ</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>半透明ウインドウ</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示設定</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1を同期</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>保管庫の共有フォルダはファイルの一覧を提供しないため、確認するものはありません。</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>保管庫に接続できていないため、確認するものはありません。</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · ファームウェア %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Lnファイル · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>カメラなし</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新規フォルダ %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>このコンピュータはWi-Fiでオンラインになっているため、カメラへの接続中はオフラインになります。オフのままにすることをおすすめします。</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>このコンピュータはWi-Fiなしでオンラインのままなので、カメラに接続しても接続には影響しません。オンにすることをおすすめします。</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>露出補正</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>クリエイティブルック</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>撮影日時</translation>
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
        <translation>0バイト</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>シャープネス範囲</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>クラリティ</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1mm</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1mm（%2mm）</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1秒</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>ファイルシステムの最上位を保管庫にすることはできません。</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>このフォルダには別の保管庫があります（場所: %1）。</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>このフォルダにはファイルを作成できません。</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>このコンピュータ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>新規フォルダ %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>北緯%1°、東経%2°</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>北緯%1°、西経%2°</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>南緯%1°、東経%2°</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>南緯%1°、西経%2°</translation>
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
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>カメラがこのネットワークを見つけられません。</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>カメラがこのネットワークに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>カメラに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>このコンピュータにはカメラの古いペアリング情報が残っています。Bluetooth設定でデバイス%1を削除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>残り%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>クラウドにアップロード中</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>保管庫を処理中</translation>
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
        <translation>最新の状態</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/秒</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln件を同期済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>残り%Ln件 · 約%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>残り%Ln件 · 1分未満</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1時間%2分</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>サムネールを作成中、残り%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>表示するためにクラウドからダウンロード中</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>クラウドにアップロード中</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>保管庫をそのフォルダと照合中</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>保管庫のインデックスを更新中</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>「%1」で使用中です。そのコンピュータが使用を終えると、保管庫がここで開きます。</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>「%1」が見つかりません</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>クラウドに接続できません</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>クラウドのパスワードが保存されていません</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>保管庫を確認できませんでした</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>保管庫の空き容量が不足しています</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>保管庫に書き込めません</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>写真%Ln枚にサムネールがありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Lnファイルが破損しています</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>これらのファイルはまだ読み取れません。</translation>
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
        <translation>この動画は再生できません。</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>「%1」の名前を変更…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>「%1」のペアリングを解除…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>新しい写真を選択（%1）</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>ライブラリから%n件を削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>「%1」のペアリングを解除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>この場所にはゴミ箱がないため、削除した%nファイルは復元できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1の電源がオンです</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1の電源がオンのままの可能性があります</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>充電中のバックアップのためにカメラを起動しましたが、再び電源を切れなかったため、バッテリーが消耗している可能性があります。カメラの電源スイッチを一度オンにしてからオフにしてください。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>現在、保管庫を変更できません。保管庫が選択されていません。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>現在、保管庫を変更できません。別のコンピュータが保管庫を使用しています。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>現在、保管庫を変更できません。保管庫に接続できません。</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>現在、保管庫を変更できません。このコンピュータは保管庫のリースを保持していません。</translation>
    </message>
</context>
</TS>
