<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>About Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Website Edition</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 the Brimstow developers.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow includes the following open-source software.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 Is On</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 May Still Be On</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 Not Found</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 Needs to Be Paired Again</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Allow Brimstow to Join %1’s Wi-Fi</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Backup over %1’s Wi-Fi Paused</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 Is Not on Your Network</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>No Camera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Connect to it now?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Switch the camera on and keep it near this computer, then connect again.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>The cache size is not a size this computer can keep.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Cannot create %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatic Backup Complete</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatic Backup Paused</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatic Backup Incomplete</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln photo left the camera&apos;s card before it was backed up.</numerusform>
            <numerusform>%Ln photos left the camera&apos;s card before they were backed up.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 backed up %Ln new photos automatically while charging.</numerusform>
            <numerusform>%1 backed up %Ln new photos automatically while charging.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 backed up %Ln photos while charging; %2 could not be backed up.</numerusform>
            <numerusform>%1 backed up %Ln photos while charging; %2 could not be backed up.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Waiting to sync</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Not Charging</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>Zero kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Switch to This Camera</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Set Up Network…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Unpair Camera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Camera details</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Not reachable on port 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Reachable</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Nearby</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Hostname or IP address</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Signing In</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Signed In</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Not Signed In</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>The account or password is incorrect.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Cache Limit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Pair Again</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Switch the camera on to connect.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Waiting for the camera to join your network…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Camera Not Nearby</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Camera Nearby, Switched On</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Camera Nearby, Switched Off</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>This camera needs to be paired again.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Waking camera…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Joining camera Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Reading card…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Click to Copy</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln photo</numerusform>
            <numerusform>%Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln videos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Connect When Needed</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Use the Camera&apos;s Own Wi-Fi</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Shooting</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Order</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Newest First</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oldest First</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Sync</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Not Synced</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Not Favorites</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Date Taken</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Days</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>This Month</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>This Year</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>With Location</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Without Location</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lens</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Not Enough Space in the Vault</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Can’t Write to the Vault</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Downloads have stopped. Check the vault, then click Resume on the Sync page.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>A different file with this name is already in the vault, so this photo was skipped.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>The camera sent bad data for this photo, so it was skipped.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Saved, but the library could not record it. Check and Repair records it again.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>No Matching Photos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Opening the vault…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Pair Your Camera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Pair your camera to automatically back up new photos whenever it connects.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Pair Camera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>No favorites yet</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>No Photos Yet</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Photos from your camera will appear here.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Display</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln or More Stars</numerusform>
            <numerusform>%Ln or More Stars</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Days</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>This Month</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>This Year</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Not Synced</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Not Favorites</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Map Area</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>With Location</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Without Location</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Jump to a Date</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>In Use</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>This folder already holds a Brimstow vault.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>This folder cannot be checked.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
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
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filter This Area</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Show the shots in the area the map shows</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Vault</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Choose a Vault</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Choose a folder to store your backed-up photos.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Choose Vault…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Allow Brimstow to Find Your Camera</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow finds cameras over Bluetooth and copies photos over your local network.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Review Permissions…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Use as Vault</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Vault</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Manage Devices and Storage</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remove from Favorites</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Add to Favorites</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln star</numerusform>
            <numerusform>%Ln stars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>No Rating</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Open Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Quit Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Click to rename</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Turn on PC Remote on the camera</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>The camera was not found on this network</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Cancel, then set up the network again.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Switch the camera on</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Other Network…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Scan Again</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Try Switching It Off Again</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Looking for Camera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Confirm on the Camera</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Pairing Failed</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Select OK when the camera asks to pair.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Pair New Camera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Choose a vault first.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Open Bluetooth Settings</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Pairing did not work. Try again.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Network Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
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
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Allowed until Brimstow quits</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Connect to a network to check this.</translation>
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
        <translation>Finds cameras nearby and connects when one is turned on.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth is off or missing. Click to open the Bluetooth settings.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Local Network</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Finds the camera on your network and copies its photos.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Not allowed. Click to open the network settings.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Tells you when a camera is turned on or a backup is complete.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>No notification service answers yet. Click to look again.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Location Services</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>The system needs no location access to join your camera’s Wi-Fi network.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Allow…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remove from Favorites</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Add to Favorites</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Download Now</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stop Syncing</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Show in the file manager</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Remove Local Files</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Delete from Library…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Photo Info</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Previous Photo</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Next Photo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n waiting</numerusform>
            <numerusform>%n waiting</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Unpair</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Remove local files?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Some of these photos are no longer on the camera. After removal they will have no backup.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Delete permanently?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Connect to it now?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Try Switching It Off Again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Select These Photos</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow Needs Wi-Fi Access</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Restart Brimstow to change the language?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>The new language is used the next time Brimstow opens.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>This computer&apos;s database is not open.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Jump to a Date</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sync RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Sync RAW Only</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Sync %1 Only</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stop Syncing</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Show in the file manager</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Delete from Library…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Remove Local Files</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Show in the file manager</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Open in %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Open with Default App</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Export as JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Export as JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG images (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>To Upload</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sync When a Camera Is Switched On</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Back Up While Charging</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Auto Import New Photos</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>This file is damaged and cannot be shown.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>The operation could not be completed.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>The vault’s identifying file in this folder cannot be read.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>The password could not be saved in the keyring.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>The file could not be found on the remote.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>This folder is part of Brimstow’s own data and cannot hold a vault.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>The user name or password is incorrect.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>The server did not respond. Make sure it is turned on and on the same network as this computer.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Unable to sign in to this server.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Unable to reach the remote.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Check and Repair</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Use a Share…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Show Photos</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Synced %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Playback Position</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>The video cannot be played.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>About Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Manage Devices and Storage…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Quit Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sync When a Camera Is Switched On</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Connect When Needed</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Back Up While Charging</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Use the Camera&apos;s Own Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Pair New Camera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Set Up Network…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Auto Import New Photos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Vault</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>No imagery source is set: name one as mapImageryTiles in the preferences.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Default Size</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Translucent Window</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sync RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>The vault&apos;s share gives no listing of its files; there is nothing to check.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>The vault has not been reached; there is nothing to check.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Firmware %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln file · %1</numerusform>
            <numerusform>%Ln files · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>No Camera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>New Folder %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Shutter Speed</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Exposure Compensation</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Captured</translation>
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
        <translation>Zero bytes</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Sharpness Range</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1 mm (%2 mm)</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1 EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>The top of the file system cannot be a vault.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>This folder holds another vault, at %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>You cannot create files in this folder.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>This Computer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>New Folder %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° N, %2° E</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° N, %2° W</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° E</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° S, %2° W</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2 m</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>Incorrect password</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>The camera cannot find this network.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>The camera could not join this network.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Could not connect to the camera.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n item left</numerusform>
            <numerusform>%n items left</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploading to the cloud</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Working on the vault</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Up to Date</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln item synced</numerusform>
            <numerusform>%Ln items synced</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln item left · about %1</numerusform>
            <numerusform>%Ln items left · about %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln item left · less than a minute</numerusform>
            <numerusform>%Ln items left · less than a minute</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 hr</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 hr %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Making thumbnails, %Ln left</numerusform>
            <numerusform>Making thumbnails, %Ln left</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Downloading from the cloud to show it</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploading to the cloud</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Checking the vault against its folder</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Updating the vault’s index</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>In use on “%1”. The vault opens here when that computer stops using it.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>“%1” Not Found</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Unable to reach the cloud</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>No password is saved for the cloud</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>The vault could not be checked</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Not enough space in the vault</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Can’t write to the vault</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln photo has no thumbnails</numerusform>
            <numerusform>%Ln photos have no thumbnails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln file is damaged</numerusform>
            <numerusform>%Ln files are damaged</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>These files still cannot be read.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>The video cannot be played.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Rename “%1”…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Unpair “%1”…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Select New Photos (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Delete %n item from the library?</numerusform>
            <numerusform>Delete %n items from the library?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Unpair “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>This location has no Trash, so %n file cannot be recovered after deletion.</numerusform>
            <numerusform>This location has no Trash, so %n files cannot be recovered after deletion.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 Is On</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 May Still Be On</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>The vault can&apos;t be changed right now. No vault is chosen.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>The vault can&apos;t be changed right now. Another computer is using the vault.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</translation>
    </message>
</context>
</TS>
