<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Про Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Версія %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Версія з вебсайту</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Передає оригінальні фото й відео з камери на комп’ютер або в мережеве сховище через Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Назви камер та інших продуктів належать їхнім власникам. Brimstow — незалежна програма, не пов’язана з жодним виробником камер і не схвалена ним.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 розробники Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow містить таке програмне забезпечення з відкритим кодом.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>Камера %1 увімкнена</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Камера %1, можливо, досі ввімкнена</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 не знайдено</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 потрібно сполучити знову</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Дозвольте Brimstow під’єднуватися до Wi-Fi камери %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Резервне копіювання через Wi-Fi камери %1 призупинено</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 немає у вашій мережі</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Немає камери</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Камеру було ввімкнено для резервного копіювання під час заряджання, і її не вдалося знову вимкнути, тому вона може розряджати акумулятор. Переведіть її вимикач живлення у ввімкнене положення і назад.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Під’єднатися зараз?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Увімкніть камеру й тримайте її поруч із цим комп’ютером, потім під’єднайтеся знову.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Камера більше не зберігає сполучення з цим комп’ютером. Вилучіть його в налаштуваннях Bluetooth системи, потім натисніть тут, щоб сполучити камеру знову.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Переконайтеся, що PC Remote увімкнено і камера під’єдналася до вашої мережі Wi-Fi, або дозвольте власну мережу Wi-Fi камери в меню «Камера».</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Цей комп’ютер не може зберігати кеш такого розміру.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається створити %1: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow під’єднується до Wi-Fi камери через мережеву службу системи й запитує дозвіл під час першого під’єднання після запуску. Натисніть «Продовжити» у вікні Brimstow, щоб продовжити.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow не отримав дозволу під’єднатися до Wi-Fi камери. Brimstow знову запитає після запуску, тому для першого резервного копіювання через Wi-Fi камери тоді потрібно буде натиснути «Продовжити» на комп’ютері.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Автоматичне резервне копіювання завершено</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Автоматичне резервне копіювання призупинено</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Автоматичне резервне копіювання не завершено</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>Камера %1 перестала заряджатися під час автоматичного резервного копіювання, тому його призупинено. Збережено: %2, ще не збережено: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln фото зникло з картки камери до збереження в резервній копії.</numerusform>
            <numerusform>%Ln фото зникли з картки камери до збереження в резервній копії.</numerusform>
            <numerusform>%Ln фото зникло з картки камери до збереження в резервній копії.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>Камера %1 автоматично зберегла в резервній копії %Ln нове фото під час заряджання.</numerusform>
            <numerusform>Камера %1 автоматично зберегла в резервній копії %Ln нові фото під час заряджання.</numerusform>
            <numerusform>Камера %1 автоматично зберегла в резервній копії %Ln нових фото під час заряджання.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>Камера %1 зберегла в резервній копії %Ln фото під час заряджання; не вдалося зберегти: %2.</numerusform>
            <numerusform>Камера %1 зберегла в резервній копії %Ln фото під час заряджання; не вдалося зберегти: %2.</numerusform>
            <numerusform>Камера %1 зберегла в резервній копії %Ln фото під час заряджання; не вдалося зберегти: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Очікує синхронізації</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Не заряджається</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Акумулятор</translation>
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
        <translation>Дії</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Перейти на цю камеру</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Налаштувати мережу…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Скасувати сполучення з камерою…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Відомості про камеру</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Недоступний через порт 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Доступний</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Хмара</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Поблизу</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Ім’я хоста або IP-адреса</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Виконується вхід</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Вхід виконано</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Вхід не виконано</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Неправильний обліковий запис або пароль.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Обмеження кешу</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Сполучити знову</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під’єднати</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Увімкніть камеру, щоб під’єднатися.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Очікування, поки камера під’єднається до вашої мережі…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Камери немає поруч</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Камера поруч, увімкнена</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Камера поруч, вимкнена</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Цю камеру потрібно сполучити знову.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Пробудження камери…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Під’єднання до Wi-Fi камери…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Читання картки…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Натисніть, щоб скопіювати</translation>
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
            <numerusform>%Ln відео</numerusform>
            <numerusform>%Ln відео</numerusform>
            <numerusform>%Ln відео</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Під’єднуватися за потреби</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Використовувати власну мережу Wi-Fi камери</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Зйомка</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Спочатку нові</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Спочатку старі</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Не синхронізовано</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Не в обраному</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Дата зйомки</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Цей місяць</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Цей рік</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>З розташуванням</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Без розташування</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Діафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Витримка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусна відстань</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Об’єктив</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>У сховищі недостатньо місця</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Не вдається записати у сховище</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Завантаження зупинено. Звільніть місце у сховищі, а потім натисніть «Продовжити» на сторінці «Синхронізація».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Завантаження зупинено. Перевірте сховище, а потім натисніть «Продовжити» на сторінці «Синхронізація».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>У сховищі вже є інший файл із такою назвою, тому це фото пропущено.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Камера надіслала пошкоджені дані цього фото, тому його пропущено.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Незавершену копію цього фото у сховищі не можна безпечно замінити, тому його пропущено.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Збережено, але бібліотека не змогла це записати. «Перевірити й виправити» запише знову.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Немає відповідних фото</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Відкриття сховища…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Сполучіть камеру</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Сполучіть камеру, щоб нові фото автоматично зберігалися в резервній копії щоразу, коли вона під’єднується.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Сполучити камеру…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Обраного ще немає</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Фото ще немає</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Тут з’являться фото з вашої камери.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Вилучити %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Діафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Витримка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусна відстань</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>Зірок: від %Ln</numerusform>
            <numerusform>Зірок: від %Ln</numerusform>
            <numerusform>Зірок: від %Ln</numerusform>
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
        <translation>7 днів</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Цей місяць</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Цей рік</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Не синхронізовано</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Не в обраному</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Ділянка мапи</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>З розташуванням</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Без розташування</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Перейти до дати</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Використовується</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>У цій теці вже є сховище Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Цю теку не вдається перевірити.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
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
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Компас</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Фільтрувати цю ділянку</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Показати знімки з ділянки, яку показує мапа</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Виберіть сховище</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Виберіть теку для збереження резервних копій фото.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Вибрати сховище…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Дозвольте Brimstow знаходити вашу камеру</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow знаходить камери через Bluetooth і копіює фото через вашу локальну мережу.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Переглянути дозволи…</translation>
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
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Використати як сховище</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Керування пристроями та сховищем</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Вилучити з обраного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Додати до обраного</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln зірка</numerusform>
            <numerusform>%Ln зірки</numerusform>
            <numerusform>%Ln зірок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Без оцінки</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Відкрити Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Відкривати під час входу</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Завершити Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Натисніть, щоб перейменувати</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Увімкніть PC Remote на камері</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Камеру не знайдено в цій мережі</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Скасуйте, а потім налаштуйте мережу знову.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Увімкніть камеру</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Інша мережа…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Шукати знову</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Під’єднати</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Спробувати вимкнути знову</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Пошук камери</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Підтвердьте на камері</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Не вдалося сполучити</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>На камері відкрийте MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Виберіть OK, коли камера запропонує сполучення.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Сполучити нову камеру…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Спочатку виберіть сховище.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Відкрити налаштування Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Сполучити</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>На цьому комп’ютері немає адаптера Bluetooth або не запущено службу Bluetooth, тому камеру не можна сполучити.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Не знайдено камери в режимі сполучення. На камері відкрийте MENU → Network → Cnct./PC Remote → Smartphone Connection, а потім спробуйте знову.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Час сполучення минув, або його скасовано на камері. Знову відкрийте Smartphone Connection на камері, а потім спробуйте знову.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Не вдалося сполучити. Спробуйте знову.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Назва мережі</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Під’єднатися</translation>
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
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Дозволено до завершення Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Під’єднайтеся до мережі, щоб перевірити це.</translation>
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
        <translation>Знаходить камери поблизу й під’єднується, коли одну з них увімкнено.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth вимкнено або його немає. Натисніть, щоб відкрити налаштування Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальна мережа</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Знаходить камеру у вашій мережі й копіює її фото.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Не дозволено. Натисніть, щоб відкрити налаштування мережі.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Повідомляє, коли камеру ввімкнено або резервне копіювання завершено.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Жодна служба сповіщень ще не відповідає. Натисніть, щоб перевірити знову.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Служби геолокації</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Системі не потрібен доступ до геолокації, щоб під’єднатися до мережі Wi-Fi вашої камери.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Дозволити…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Скасувати вибір</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln об’єкт</numerusform>
            <numerusform>%Ln об’єкти</numerusform>
            <numerusform>%Ln об’єктів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Скасувати вибір</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Вилучити з обраного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Додати до обраного</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Завантажити зараз</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Зупинити синхронізацію</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Вилучити локальні файли</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Видалити з бібліотеки…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Відомості про фото</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Попереднє фото</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Наступне фото</translation>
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
        <translation>Синхронізація</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>В черзі: %n</numerusform>
            <numerusform>В черзі: %n</numerusform>
            <numerusform>В черзі: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Локальні файли переміщуються до Смітника або, де Смітника немає, видаляються назавжди, а їхні записи й мініатюри вилучаються. Знімки, які ще є на камері, повернуться, коли вона під’єднається наступного разу.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Її резервні копії залишаться в бібліотеці. Знімки, які є лише на її картці, зникнуть із галереї й повернуться, якщо її знову сполучити.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Скасувати сполучення</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Вилучити локальні файли?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Деяких із цих фото вже немає на камері. Після вилучення в них не буде резервної копії.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Перемістити до Смітника</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Видалити назавжди?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Видалити назавжди</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Під’єднатися до неї зараз?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під’єднати</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Спробувати вимкнути знову</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Вибрати ці фото</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow потребує доступу до Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Перезапустити Brimstow, щоб змінити мову?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Нова мова використовуватиметься під час наступного відкриття Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустити зараз</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow під’єднується до Wi-Fi камери через мережеву службу системи, NetworkManager. Кнопка «Продовжити» зараз перевірить, чи дозволяє система Brimstow керувати мережею та зберігати власні під’єднання. Поки Brimstow відкрито, резервне копіювання через Wi-Fi камери, зокрема вимкненої камери під час заряджання, виконуватиметься без вашої участі.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Базу даних цього комп’ютера не відкрито.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Перейти до дати</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Синхронізувати RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Синхронізувати лише RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Синхронізувати лише %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Зупинити синхронізацію</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Видалити з бібліотеки…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Вилучити локальні файли</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копіювати шлях</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Відкрити в %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Відкрити в типовій програмі</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Експортувати як JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Експортувати як JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Зображення JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>До вивантаження</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Синхронізувати, коли камеру ввімкнено</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Резервне копіювання під час заряджання</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Автоімпорт нових фото</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>На цьому комп’ютері немає програми, яка відкриває налаштування Bluetooth. Відкрийте їх у налаштуваннях системи.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>На цьому комп’ютері немає програми, яка відкриває налаштування мережі. Відкрийте їх у налаштуваннях системи.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>На цьому комп’ютері немає програми, яка відкриває налаштування сповіщень. Відкрийте їх у налаштуваннях системи.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>На цьому комп’ютері немає програми, яка відкриває налаштування геолокації. Відкрийте їх у налаштуваннях системи.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>На цьому комп’ютері немає програми, яка відкриває налаштування Wi-Fi. Відкрийте їх у налаштуваннях системи.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>В обраному</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Цей файл пошкоджено, його неможливо показати.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Не вдалося завершити операцію.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Не вдається прочитати ідентифікаційний файл сховища в цій теці.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Не вдалося зберегти пароль у в’язці ключів.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Файл не знайдено на віддаленому ресурсі.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Ця тека належить до власних даних Brimstow і не може містити сховище.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Ця тека розташована всередині іншого сховища. Виберіть теку того сховища або теку поза ним.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Неправильне ім’я користувача або пароль.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Сервер не відповів. Переконайтеся, що його ввімкнено і він у тій самій мережі, що й цей комп’ютер.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Не вдається ввійти на цей сервер.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Віддалений ресурс недоступний.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Перевірити й виправити</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Використати мережеву папку…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Показати фото</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Синхронізовано: %1</translation>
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
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Позиція відтворення</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Не вдається відтворити відео.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Про Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Керування пристроями та сховищем…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Відкривати під час входу</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Завершити Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Синхронізувати, коли камеру ввімкнено</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Під’єднуватися за потреби</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Резервне копіювання під час заряджання</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Використовувати власну мережу Wi-Fi камери</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Сполучити нову камеру…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Налаштувати мережу…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Бібліотека</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Автоімпорт нових фото</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Джерело знімків мапи не задано: вкажіть його як mapImageryTiles у параметрах.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Типовий розмір</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Напівпрозоре вікно</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Синхронізувати RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n об’єкт</numerusform>
            <numerusform>%n об’єкти</numerusform>
            <numerusform>%n об’єктів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Мережева папка сховища не надає списку своїх файлів; перевіряти нічого.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Сховище недоступне; перевіряти нічого.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Мікропрограма %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln файл · %1</numerusform>
            <numerusform>%Ln файли · %1</numerusform>
            <numerusform>%Ln файлів · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Немає камери</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Нова тека %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Цей комп’ютер під’єднано до інтернету через Wi-Fi, тому він втрачає з’єднання, поки під’єднаний до камери. Рекомендується залишити це вимкненим.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Цей комп’ютер має інтернет без Wi-Fi, тому під’єднання до камери не впливає на його з’єднання. Рекомендується ввімкнути це.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Фокусна відстань</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Діафрагма</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Витримка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Експокорекція</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Розміри</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Знято</translation>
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
        <translation>0 байтів</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Світлі ділянки</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тіні</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Вицвітання</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насиченість</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Діапазон різкості</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Чіткість</translation>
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
        <translation>Корінь файлової системи не може бути сховищем.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>У цій теці є інше сховище, за шляхом %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Ви не можете створювати файли в цій теці.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Цей комп’ютер</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Нова тека %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° пн. ш., %2° сх. д.</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° пн. ш., %2° зх. д.</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° пд. ш., %2° сх. д.</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° пд. ш., %2° зх. д.</translation>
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
        <translation>Неправильний пароль</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Камера не може знайти цю мережу.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Камері не вдалося під’єднатися до цієї мережі.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Не вдалося під’єднатися до камери.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>На цьому комп’ютері досі є старе сполучення з камерою. У налаштуваннях Bluetooth вилучіть пристрій %1, а потім спробуйте знову.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Залишився %n об’єкт</numerusform>
            <numerusform>Залишилося %n об’єкти</numerusform>
            <numerusform>Залишилося %n об’єктів</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Вивантаження в хмару</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Робота зі сховищем</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Усе синхронізовано</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/с</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln об’єкт</numerusform>
            <numerusform>%Ln об’єкти</numerusform>
            <numerusform>%Ln об’єктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>Синхронізовано %Ln об’єкт</numerusform>
            <numerusform>Синхронізовано %Ln об’єкти</numerusform>
            <numerusform>Синхронізовано %Ln об’єктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Залишився %Ln об’єкт · приблизно %1</numerusform>
            <numerusform>Залишилося %Ln об’єкти · приблизно %1</numerusform>
            <numerusform>Залишилося %Ln об’єктів · приблизно %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Залишився %Ln об’єкт · менше хвилини</numerusform>
            <numerusform>Залишилося %Ln об’єкти · менше хвилини</numerusform>
            <numerusform>Залишилося %Ln об’єктів · менше хвилини</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Створення мініатюр, залишилося: %Ln</numerusform>
            <numerusform>Створення мініатюр, залишилося: %Ln</numerusform>
            <numerusform>Створення мініатюр, залишилося: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Завантаження з хмари для показу</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Вивантаження в хмару</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 з %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Звіряння сховища з його текою</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Оновлення індексу сховища</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Використовується на комп’ютері «%1». Сховище відкриється тут, коли той комп’ютер перестане його використовувати.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>«%1» не знайдено</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Хмара недоступна</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Пароль для хмари не збережено</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Не вдалося перевірити сховище</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Недостатньо місця у сховищі</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Не вдається записати у сховище</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln фото без мініатюри</numerusform>
            <numerusform>%Ln фото без мініатюр</numerusform>
            <numerusform>%Ln фото без мініатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln файл пошкоджено</numerusform>
            <numerusform>%Ln файли пошкоджено</numerusform>
            <numerusform>%Ln файлів пошкоджено</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Ці файли досі не вдається прочитати.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Виправлення</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Відео неможливо відтворити.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Перейменувати «%1»…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Скасувати сполучення з «%1»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Вибрати нові фото (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Видалити %n об’єкт з бібліотеки?</numerusform>
            <numerusform>Видалити %n об’єкти з бібліотеки?</numerusform>
            <numerusform>Видалити %n об’єктів з бібліотеки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Скасувати сполучення з «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>У цьому місці немає Смітника, тому %n файл не можна буде відновити після видалення.</numerusform>
            <numerusform>У цьому місці немає Смітника, тому %n файли не можна буде відновити після видалення.</numerusform>
            <numerusform>У цьому місці немає Смітника, тому %n файлів не можна буде відновити після видалення.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>Камера %1 увімкнена</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Камера %1, можливо, досі ввімкнена</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Камеру було ввімкнено для резервного копіювання під час заряджання, і її не вдалося знову вимкнути, тому вона може розряджати акумулятор. Переведіть її вимикач живлення у ввімкнене положення і назад.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Сховище зараз не можна змінити. Сховище не вибрано.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Сховище зараз не можна змінити. Сховище використовує інший комп’ютер.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Сховище зараз не можна змінити. Сховище недоступне.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Сховище зараз не можна змінити. Цей комп’ютер не має оренди сховища.</translation>
    </message>
</context>
</TS>
