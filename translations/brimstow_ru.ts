<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>О программе Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Версия %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Издание для сайта</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Переносит оригиналы фото и видео с камеры на компьютер или в сетевое хранилище по Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Названия камер и других продуктов принадлежат их владельцам. Brimstow — независимое приложение, не связанное ни с одним производителем камер и не одобренное им.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 разработчики Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow включает следующее программное обеспечение с открытым исходным кодом.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>Камера %1 включена</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Камера %1, возможно, ещё включена</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 не найдена</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 нужно связать заново</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Разрешите Brimstow подключаться к Wi-Fi камеры %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Резервное копирование по Wi-Fi камеры %1 приостановлено</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 не в вашей сети</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Нет камеры</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Камера была включена для резервного копирования во время зарядки, и её не удалось снова выключить, поэтому она может разряжать аккумулятор. Переведите её выключатель питания во включённое положение и обратно.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Подключиться сейчас?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Включите камеру и держите её рядом с этим компьютером, затем подключитесь снова.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Камера больше не хранит сопряжение с этим компьютером. Удалите его в настройках Bluetooth системы, затем нажмите здесь, чтобы связать камеру снова.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Убедитесь, что PC Remote включён и камера подключилась к вашей сети Wi-Fi, или разрешите собственную сеть Wi-Fi камеры в меню «Камера».</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Этот компьютер не может хранить кэш такого размера.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся создать %1: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow подключается к Wi-Fi камеры через сетевую службу системы и запрашивает разрешение при первом подключении после запуска. Нажмите «Продолжить» в окне Brimstow, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow не получил разрешения подключиться к Wi-Fi камеры. Brimstow снова запросит его после запуска, поэтому для первого резервного копирования через Wi-Fi камеры потребуется нажать «Продолжить» на компьютере.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Автоматическое резервное копирование завершено</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Автоматическое резервное копирование приостановлено</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Автоматическое резервное копирование не завершено</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>Камера %1 перестала заряжаться во время автоматического резервного копирования, поэтому оно приостановлено. Сохранено: %2, ещё не сохранено: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln фото исчезло с карты камеры до резервного копирования.</numerusform>
            <numerusform>%Ln фото исчезли с карты камеры до резервного копирования.</numerusform>
            <numerusform>%Ln фото исчезло с карты камеры до резервного копирования.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>Камера %1 во время зарядки автоматически сохранила %Ln новое фото.</numerusform>
            <numerusform>Камера %1 во время зарядки автоматически сохранила %Ln новых фото.</numerusform>
            <numerusform>Камера %1 во время зарядки автоматически сохранила %Ln новых фото.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>Камера %1 во время зарядки сохранила %Ln фото; не удалось сохранить: %2.</numerusform>
            <numerusform>Камера %1 во время зарядки сохранила %Ln фото; не удалось сохранить: %2.</numerusform>
            <numerusform>Камера %1 во время зарядки сохранила %Ln фото; не удалось сохранить: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Ожидает синхронизации</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Не заряжается</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Аккумулятор</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>0 кБ</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Переключиться на эту камеру</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Настроить сеть…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Отвязать камеру…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Сведения о камере</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Недоступен на порту 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Доступен</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Поблизости</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Имя хоста или IP-адрес</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранён</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Выполняется вход</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Неверная учётная запись или пароль.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Предел кэша</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Связать снова</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Включите камеру, чтобы подключиться.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Ожидание подключения камеры к вашей сети…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Камеры нет рядом</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Камера рядом, включена</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Камера рядом, выключена</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Эту камеру нужно связать снова.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Включение камеры…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Подключение к Wi-Fi камеры…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Чтение карты…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Нажмите, чтобы скопировать</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln фото</numerusform>
            <numerusform>%Ln фото</numerusform>
            <numerusform>%Ln фото</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln видео</numerusform>
            <numerusform>%Ln видео</numerusform>
            <numerusform>%Ln видео</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Подключаться при необходимости</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Использовать собственный Wi-Fi камеры</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Не синхронизировано</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Не в избранном</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>С местоположением</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Без местоположения</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Недостаточно места в хранилище</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Не удаётся записать в хранилище</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Загрузка остановлена. Освободите место в хранилище, затем нажмите «Продолжить» на странице «Синхронизация».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Загрузка остановлена. Проверьте хранилище, затем нажмите «Продолжить» на странице «Синхронизация».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>В хранилище уже есть другой файл с таким именем, поэтому это фото пропущено.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Камера передала повреждённые данные этого фото, поэтому оно пропущено.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Незавершённую копию этого фото в хранилище нельзя безопасно заменить, поэтому оно пропущено.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Сохранено, но библиотеке не удалось внести запись. «Проверить и исправить» внесёт её снова.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Нет подходящих фото</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Открытие хранилища…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Свяжите камеру</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Свяжите камеру, чтобы новые фото автоматически копировались при каждом её подключении.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Связать камеру…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>В избранном пока пусто</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Фото пока нет</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Здесь появятся фото с вашей камеры.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Убрать «%1»</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>Звёзд: от %Ln</numerusform>
            <numerusform>Звёзд: от %Ln</numerusform>
            <numerusform>Звёзд: от %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Не синхронизировано</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Не в избранном</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Область карты</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>С местоположением</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Без местоположения</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Перейти к дате</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>В этой папке уже есть хранилище Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Эту папку невозможно проверить.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
</context>
<context>
    <name>GalleryMap</name>
    <message>
        <source>%L1 km</source>
        <translation>%L1 км</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1 м</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Компас</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Фильтр по этой области</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Показать снимки в области, видимой на карте</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Выберите хранилище</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Выберите папку для хранения резервных копий фото.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Выбрать хранилище…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Разрешите Brimstow находить вашу камеру</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow находит камеры по Bluetooth и копирует фото по вашей локальной сети.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Проверить разрешения…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Использовать как хранилище</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Управление устройствами и хранилищем</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln звезда</numerusform>
            <numerusform>%Ln звезды</numerusform>
            <numerusform>%Ln звёзд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Без рейтинга</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Открыть Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Открывать при входе</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Завершить Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Нажмите, чтобы переименовать</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Включите PC Remote на камере</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Камера не найдена в этой сети</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Нажмите «Отмена», затем снова настройте сеть.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Включите камеру</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Другая сеть…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Искать снова</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Попробовать выключить снова</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Поиск камеры</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Подтвердите на камере</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Не удалось связать</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>На камере откройте MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Выберите OK, когда камера попросит подтвердить связь.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Связать новую камеру…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Сначала выберите хранилище.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Открыть настройки Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>На этом компьютере нет адаптера Bluetooth или не запущена служба Bluetooth, поэтому связать камеру нельзя.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Камера в режиме сопряжения не найдена. На камере откройте MENU → Network → Cnct./PC Remote → Smartphone Connection и повторите попытку.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Время сопряжения истекло, или оно отменено на камере. Снова откройте Smartphone Connection на камере и повторите попытку.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Связать не удалось. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number. Write the sign as your language does, with a no-break space before it where the language puts a space (&quot;80 %&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PermissionStatus</name>
    <message>
        <source>Allowed</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Разрешено до выхода из Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Подключитесь к сети, чтобы проверить это.</translation>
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
        <translation>Находит камеры поблизости и подключается, когда одна из них включается.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth выключен или отсутствует. Нажмите, чтобы открыть настройки Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Находит камеру в вашей сети и копирует её фото.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Не разрешено. Нажмите, чтобы открыть настройки сети.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Сообщает, когда камера включается или резервное копирование завершено.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Служба уведомлений пока не отвечает. Нажмите, чтобы проверить снова.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Службы геолокации</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Системе не нужен доступ к геолокации, чтобы подключиться к сети Wi-Fi вашей камеры.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Разрешить…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln объект</numerusform>
            <numerusform>%Ln объекта</numerusform>
            <numerusform>%Ln объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Загрузить сейчас</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Остановить синхронизацию</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Удалить локальные файлы</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Удалить из библиотеки…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Сведения о фото</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Предыдущее фото</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Следующее фото</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>В очереди: %n</numerusform>
            <numerusform>В очереди: %n</numerusform>
            <numerusform>В очереди: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Локальные файлы перемещаются в Корзину или, где Корзины нет, удаляются навсегда, а их записи и миниатюры удаляются. Снимки, которые ещё есть на камере, вернутся при её следующем подключении.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Её резервные копии останутся в библиотеке. Снимки, которые есть только на её карте, исчезнут из галереи и вернутся, если камеру снова связать.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Удалить локальные файлы?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Некоторых из этих фото уже нет на камере. После удаления у них не останется резервной копии.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Удалить навсегда?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Подключиться к ней сейчас?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Попробовать выключить снова</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Выбрать эти фото</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow нужен доступ к Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Перезапустить Brimstow, чтобы сменить язык?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Новый язык будет использоваться при следующем открытии Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow подключается к Wi-Fi камеры через сетевую службу системы, NetworkManager. Кнопка «Продолжить» сейчас проверит, позволяет ли система Brimstow управлять сетью и сохранять собственные подключения. Пока Brimstow открыт, резервное копирование через Wi-Fi камеры, в том числе выключенной камеры во время зарядки, будет выполняться без вашего участия.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>База данных этого компьютера не открыта.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Перейти к дате</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Синхронизировать RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Синхронизировать только RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Синхронизировать только %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Остановить синхронизацию</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Удалить из библиотеки…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Удалить локальные файлы</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Открыть в %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Экспортировать как JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Экспорт в JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>К выгрузке</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Синхронизировать при включении камеры</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Резервное копирование во время зарядки</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Автоимпорт новых фото</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>На этом компьютере нет приложения настроек, которое открывает настройки Bluetooth. Откройте их в настройках системы.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>На этом компьютере нет приложения настроек, которое открывает настройки сети. Откройте их в настройках системы.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>На этом компьютере нет приложения настроек, которое открывает настройки уведомлений. Откройте их в настройках системы.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>На этом компьютере нет приложения настроек, которое открывает настройки геолокации. Откройте их в настройках системы.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>На этом компьютере нет приложения настроек, которое открывает настройки Wi-Fi. Откройте их в настройках системы.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Этот файл повреждён и не может быть показан.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Не удаётся прочитать опознавательный файл хранилища в этой папке.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Не удалось сохранить пароль в связке ключей.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Файл не найден на удалённом ресурсе.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Эта папка относится к собственным данным Brimstow и не может содержать хранилище.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Эта папка находится внутри другого хранилища. Выберите папку того хранилища или папку за его пределами.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Сервер не ответил. Убедитесь, что он включён и находится в той же сети, что и этот компьютер.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Не удаётся войти на этот сервер.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Удалённый ресурс недоступен.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Проверить и исправить</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Использовать сетевую папку…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Показать фото</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Синхронизировано: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Не удаётся воспроизвести видео.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>О программе Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Управление устройствами и хранилищем…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Открывать при входе</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Завершить Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Синхронизировать при включении камеры</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Подключаться при необходимости</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Резервное копирование во время зарядки</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Использовать собственный Wi-Fi камеры</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Связать новую камеру…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Настроить сеть…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Автоимпорт новых фото</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Источник спутниковых снимков не задан: укажите его как mapImageryTiles в настройках.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Размер по умолчанию</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Полупрозрачное окно</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Синхронизировать RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Сетевая папка хранилища не предоставляет список своих файлов; проверять нечего.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Хранилище недоступно; проверять нечего.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Прошивка %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln файл · %1</numerusform>
            <numerusform>%Ln файла · %1</numerusform>
            <numerusform>%Ln файлов · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Нет камеры</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Новая папка %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Этот компьютер подключён к интернету по Wi-Fi, поэтому при подключении к камере он теряет связь. Рекомендуется оставить этот параметр выключенным.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Этот компьютер остаётся в сети без Wi-Fi, поэтому подключение к камере не влияет на его соединение. Рекомендуется включить этот параметр.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Экспокоррекция</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Снято</translation>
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
        <translation>0 байт</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Выцветание</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Диапазон резкости</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Чёткость</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1 мм (%2 мм)</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1 EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>Корень файловой системы не может быть хранилищем.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>В этой папке находится другое хранилище, по пути %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Вы не можете создавать файлы в этой папке.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Новая папка %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° с. ш., %2° в. д.</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° с. ш., %2° з. д.</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° ю. ш., %2° в. д.</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° ю. ш., %2° з. д.</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2 м</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Камера не находит эту сеть.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Камере не удалось подключиться к этой сети.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Не удалось подключиться к камере.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>На этом компьютере осталась старая связь с камерой. В настройках Bluetooth удалите устройство %1 и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Остался %n объект</numerusform>
            <numerusform>Осталось %n объекта</numerusform>
            <numerusform>Осталось %n объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Выгрузка в облако</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Работа с хранилищем</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Всё синхронизировано</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/с</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln объект</numerusform>
            <numerusform>%Ln объекта</numerusform>
            <numerusform>%Ln объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>Синхронизирован %Ln объект</numerusform>
            <numerusform>Синхронизировано %Ln объекта</numerusform>
            <numerusform>Синхронизировано %Ln объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Остался %Ln объект · примерно %1</numerusform>
            <numerusform>Осталось %Ln объекта · примерно %1</numerusform>
            <numerusform>Осталось %Ln объектов · примерно %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Остался %Ln объект · меньше минуты</numerusform>
            <numerusform>Осталось %Ln объекта · меньше минуты</numerusform>
            <numerusform>Осталось %Ln объектов · меньше минуты</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Создание миниатюр, осталось: %Ln</numerusform>
            <numerusform>Создание миниатюр, осталось: %Ln</numerusform>
            <numerusform>Создание миниатюр, осталось: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Загрузка из облака для показа</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Выгрузка в облако</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 из %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Сверка хранилища с его папкой</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Обновление индекса хранилища</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Используется на компьютере «%1». Хранилище откроется здесь, когда тот компьютер перестанет его использовать.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>«%1» не найдено</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Облако недоступно</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Пароль для облака не сохранён</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Не удалось проверить хранилище</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Недостаточно места в хранилище</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Не удаётся записать в хранилище</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>У %Ln фото нет миниатюры</numerusform>
            <numerusform>У %Ln фото нет миниатюр</numerusform>
            <numerusform>У %Ln фото нет миниатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln файл повреждён</numerusform>
            <numerusform>%Ln файла повреждены</numerusform>
            <numerusform>%Ln файлов повреждены</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Эти файлы по-прежнему не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправление</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Это видео невозможно воспроизвести.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Переименовать «%1»…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Отвязать «%1»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Выбрать новые фото (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Удалить %n объект из библиотеки?</numerusform>
            <numerusform>Удалить %n объекта из библиотеки?</numerusform>
            <numerusform>Удалить %n объектов из библиотеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Отвязать «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>В этом месте нет Корзины, поэтому %n файл нельзя будет восстановить после удаления.</numerusform>
            <numerusform>В этом месте нет Корзины, поэтому %n файла нельзя будет восстановить после удаления.</numerusform>
            <numerusform>В этом месте нет Корзины, поэтому %n файлов нельзя будет восстановить после удаления.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>Камера %1 включена</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Камера %1, возможно, ещё включена</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Камера была включена для резервного копирования во время зарядки, и её не удалось снова выключить, поэтому она может разряжать аккумулятор. Переведите её выключатель питания во включённое положение и обратно.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Хранилище сейчас нельзя изменить. Хранилище не выбрано.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Хранилище сейчас нельзя изменить. Хранилище использует другой компьютер.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Хранилище сейчас нельзя изменить. Хранилище недоступно.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Хранилище сейчас нельзя изменить. У этого компьютера нет аренды хранилища.</translation>
    </message>
</context>
</TS>
