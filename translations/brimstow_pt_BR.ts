<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Sobre o Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versão %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Edição do site</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Transfere fotos e vídeos originais da sua câmera para o seu computador ou um armazenamento em rede por Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de Uso</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Os nomes de câmeras e outros nomes de produtos pertencem aos seus proprietários. O Brimstow é um app independente e não é afiliado a nenhum fabricante de câmeras nem endossado por nenhum deles.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 os desenvolvedores do Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>O Brimstow inclui o seguinte software de código aberto.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 está ligada</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 talvez ainda esteja ligada</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 não encontrada</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 precisa ser pareada novamente</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Permitir que o Brimstow entre no Wi-Fi de %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Backup pelo Wi-Fi de %1 pausado</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 não está na sua rede</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Nenhuma câmera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>A câmera foi despertada para fazer backup durante o carregamento e não pôde ser desligada de novo, então pode estar gastando a bateria. Desligue e ligue a câmera pelo interruptor.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Conectar a ela agora?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Ligue a câmera e mantenha-a perto deste computador; depois conecte de novo.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>A câmera não tem mais o pareamento com este computador. Remova-o nas configurações de Bluetooth do sistema e clique aqui para parear de novo.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>O Brimstow entra no Wi-Fi da câmera pelo serviço de rede do sistema e pede permissão na primeira vez que faz isso depois de ser aberto. Clique em “Continuar” na janela do Brimstow para prosseguir.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>O Brimstow não teve permissão para entrar no Wi-Fi da câmera. O Brimstow pergunta de novo depois de ser aberto, então o primeiro backup pelo Wi-Fi da câmera exigirá que você clique em “Continuar” no computador.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Verifique se o PC Remote está ativado e se a câmera entrou na sua rede Wi-Fi, ou permita o Wi-Fi próprio da câmera no menu “Câmera”.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Este tamanho de cache não é um tamanho que este computador consiga manter.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível criar %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Backup automático concluído</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Backup automático pausado</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Backup automático incompleto</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 parou de carregar durante o backup automático, então o backup está pausado. %2 com backup, %3 ainda sem backup.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln foto saiu do cartão da câmera antes de ter backup.</numerusform>
            <numerusform>%Ln fotos saíram do cartão da câmera antes de ter backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 fez backup automático de %Ln foto nova enquanto carregava.</numerusform>
            <numerusform>%1 fez backup automático de %Ln fotos novas enquanto carregava.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 fez backup de %Ln foto enquanto carregava; não foi possível fazer backup de %2.</numerusform>
            <numerusform>%1 fez backup de %Ln fotos enquanto carregava; não foi possível fazer backup de %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Aguardando sincronização</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Não está carregando</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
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
        <translation>Ações</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Mudar para esta câmera</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurar rede…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Desparear câmera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Detalhes da câmera</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Inacessível na porta 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Acessível</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Por perto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Nome do host ou endereço IP</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Conectado à conta</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Não conectado à conta</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>A conta ou a senha está incorreta.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Limite do cache</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Parear novamente</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Ligue a câmera para conectar.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Aguardando a câmera entrar na sua rede…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Câmera não está por perto</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Câmera por perto, ligada</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Câmera por perto, desligada</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Esta câmera precisa ser pareada de novo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Despertando a câmera…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Entrando no Wi-Fi da câmera…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Lendo o cartão…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Clique para copiar</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln vídeo</numerusform>
            <numerusform>%Ln vídeos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Conectar quando necessário</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usar o Wi-Fi da própria câmera</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Não sincronizados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Não favoritos</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Data da captura</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Com localização</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sem localização</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lente</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Espaço insuficiente no cofre</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Não é possível gravar no cofre</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Os downloads pararam. Libere espaço no cofre e clique em “Retomar” na página “Sincronização”.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Os downloads pararam. Verifique o cofre e clique em “Retomar” na página “Sincronização”.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Já existe outro arquivo com este nome no cofre, então esta foto foi ignorada.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>A câmera enviou dados inválidos para esta foto, então ela foi ignorada.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Uma cópia incompleta desta foto no cofre não pode ser substituída com segurança, então ela foi ignorada.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Salva, mas a biblioteca não conseguiu registrá-la. “Verificar e reparar” a registra novamente.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Nenhuma foto correspondente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Abrindo o cofre…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Pareie sua câmera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Pareie sua câmera para fazer backup automático de fotos novas sempre que ela se conectar.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Parear câmera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Nenhum favorito ainda</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Nenhuma foto ainda</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>As fotos da sua câmera aparecerão aqui.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln estrela ou mais</numerusform>
            <numerusform>%Ln estrelas ou mais</numerusform>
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
        <translation>7 dias</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Não sincronizados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Não favoritos</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Área do mapa</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Com localização</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sem localização</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Ir para uma data</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Esta pasta já contém um cofre do Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Não é possível verificar esta pasta.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Bússola</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrar esta área</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Mostrar as capturas da área exibida no mapa</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Cofre</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Escolher um cofre</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Escolha uma pasta para guardar os backups das suas fotos.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Escolher cofre…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Permitir que o Brimstow encontre sua câmera</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>O Brimstow encontra câmeras por Bluetooth e copia fotos pela sua rede local.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Revisar permissões…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Usar como cofre</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Cofre</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Gerenciar dispositivos e armazenamento</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln estrela</numerusform>
            <numerusform>%Ln estrelas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Sem classificação</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Abrir o Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Sair do Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Clique para renomear</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Ative o PC Remote na câmera</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>A câmera não foi encontrada nesta rede</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Cancele e configure a rede novamente.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Ligue a câmera</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Outra rede…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Procurar novamente</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Tentar desligá-la novamente</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Procurando a câmera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Confirme na câmera</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Falha no pareamento</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Na câmera, abra MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Selecione OK quando a câmera pedir para parear.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Parear nova câmera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Escolha um cofre primeiro.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Abrir configurações de Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Parear</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Este computador não tem adaptador Bluetooth ou o serviço Bluetooth dele não está em execução, então não é possível parear uma câmera.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Nenhuma câmera em modo de pareamento foi encontrada. Na câmera, abra MENU → Network → Cnct./PC Remote → Smartphone Connection e tente novamente.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>O pareamento expirou ou foi cancelado na câmera. Abra Smartphone Connection na câmera novamente e tente outra vez.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>O pareamento não funcionou. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nome da rede</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar na rede</translation>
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
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Permitido até o Brimstow ser encerrado</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Conecte-se a uma rede para verificar isso.</translation>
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
        <translation>Encontra câmeras por perto e se conecta quando uma delas é ligada.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>O Bluetooth está desligado ou ausente. Clique para abrir as configurações de Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Encontra a câmera na sua rede e copia as fotos dela.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Não permitido. Clique para abrir as configurações de rede.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Avisa você quando uma câmera é ligada ou um backup é concluído.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Nenhum serviço de notificação responde ainda. Clique para verificar novamente.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Serviços de localização</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>O sistema não precisa de acesso à localização para entrar na rede Wi-Fi da sua câmera.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Parar de sincronizar</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Remover arquivos locais</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Apagar da biblioteca…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informações da foto</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Foto anterior</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Próxima foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n aguardando</numerusform>
            <numerusform>%n aguardando</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Os arquivos locais vão para a lixeira, ou são apagados definitivamente onde não há lixeira, e seus registros e miniaturas são removidos. As capturas que ainda estão na câmera voltam na próxima vez que ela se conectar.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Os backups dela continuam na biblioteca. As capturas que estão apenas no cartão dela saem da galeria e voltam se ela for pareada novamente.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desparear</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Remover os arquivos locais?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Algumas destas fotos não estão mais na câmera. Após a remoção, elas não terão backup.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Apagar definitivamente?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Apagar definitivamente</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Conectar agora?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Tentar desligá-la novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Selecionar estas fotos</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>O Brimstow precisa de acesso ao Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Reiniciar o Brimstow para mudar o idioma?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>O novo idioma será usado na próxima vez que o Brimstow abrir.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>O Brimstow entra no Wi-Fi da câmera pelo serviço de rede do sistema, o NetworkManager. “Continuar” verifica agora se o sistema permite que o Brimstow controle a rede e mantenha as próprias conexões. Enquanto o Brimstow estiver aberto, os backups pelo Wi-Fi da câmera, inclusive o backup de uma câmera desligada durante o carregamento, passam a ser feitos sem você.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>O banco de dados deste computador não está aberto.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Ir para uma data</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizar RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Sincronizar só RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Sincronizar só %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Parar de sincronizar</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Apagar da biblioteca…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Remover arquivos locais</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Abrir no %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Abrir com o app padrão</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exportar como JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exportar como JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Imagens JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Para enviar</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizar quando uma câmera for ligada</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Fazer backup durante o carregamento</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importar fotos novas automaticamente</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Este computador não tem um aplicativo de configurações que abra as configurações de Bluetooth. Abra-as nas configurações do sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Este computador não tem um aplicativo de configurações que abra as configurações de rede. Abra-as nas configurações do sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Este computador não tem um aplicativo de configurações que abra as configurações de notificações. Abra-as nas configurações do sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Este computador não tem um aplicativo de configurações que abra as configurações de localização. Abra-as nas configurações do sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Este computador não tem um aplicativo de configurações que abra as configurações de Wi-Fi. Abra-as nas configurações do sistema.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Este arquivo está danificado e não pode ser exibido.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Não foi possível concluir a operação.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>O arquivo de identificação do cofre nesta pasta não pode ser lido.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Não foi possível salvar a senha no chaveiro.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>O arquivo não foi encontrado no armazenamento remoto.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Esta pasta faz parte dos dados do próprio Brimstow e não pode conter um cofre.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Esta pasta está dentro de outro cofre. Escolha a pasta desse cofre ou uma pasta fora dele.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>O nome de usuário ou a senha está incorreto.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>O servidor não respondeu. Verifique se ele está ligado e na mesma rede que este computador.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Não foi possível entrar neste servidor.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Não foi possível acessar o armazenamento remoto.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Verificar e reparar</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Usar um compartilhamento…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostrar fotos</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 sincronizado</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Não é possível reproduzir o vídeo.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Sobre o Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Gerenciar dispositivos e armazenamento…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Sair do Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizar quando uma câmera for ligada</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Conectar quando necessário</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Fazer backup durante o carregamento</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usar o Wi-Fi da própria câmera</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Parear nova câmera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurar rede…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importar fotos novas automaticamente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Cofre</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Nenhuma fonte de imagens definida: indique uma como mapImageryTiles nas preferências.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamanho padrão</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Janela translúcida</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizar RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>O compartilhamento do cofre não fornece a lista dos seus arquivos; não há nada para verificar.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>O cofre não foi alcançado; não há nada para verificar.</translation>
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
            <numerusform>%Ln arquivo · %1</numerusform>
            <numerusform>%Ln arquivos · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Nenhuma câmera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nova pasta %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Este computador está on-line pelo Wi-Fi, então fica off-line enquanto está conectado à câmera. Recomenda-se deixar esta opção desativada.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Este computador continua on-line sem Wi-Fi, então entrar na rede da câmera não afeta a conexão dele. Recomenda-se ativar esta opção.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidade do obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Compensação de exposição</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada em</translation>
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
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Intervalo de nitidez</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Clareza</translation>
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
        <translation>A raiz do sistema de arquivos não pode ser um cofre.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Esta pasta contém outro cofre, em %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Você não pode criar arquivos nesta pasta.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nova pasta %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° N, %2° L</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° L</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° S, %2° O</translation>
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
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>A câmera não encontra esta rede.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>A câmera não conseguiu entrar nesta rede.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Não foi possível conectar à câmera.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Este computador ainda tem o pareamento antigo da câmera. Nas configurações de Bluetooth, remova o dispositivo %1 e tente novamente.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Falta %n item</numerusform>
            <numerusform>Faltam %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Enviando para a nuvem</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Trabalhando no cofre</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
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
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln item sincronizado</numerusform>
            <numerusform>%Ln itens sincronizados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Falta %Ln item · cerca de %1</numerusform>
            <numerusform>Faltam %Ln itens · cerca de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Falta %Ln item · menos de um minuto</numerusform>
            <numerusform>Faltam %Ln itens · menos de um minuto</numerusform>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Criando miniaturas, falta %Ln</numerusform>
            <numerusform>Criando miniaturas, faltam %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Baixando da nuvem para exibir</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Enviando para a nuvem</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Verificando o cofre em relação à sua pasta</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Atualizando o índice do cofre</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Em uso em “%1”. O cofre será aberto aqui quando aquele computador deixar de usá-lo.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>“%1” não encontrado</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Não foi possível acessar a nuvem</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Nenhuma senha salva para a nuvem</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Não foi possível verificar o cofre</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Espaço insuficiente no cofre</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Não é possível gravar no cofre</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln foto não tem miniaturas</numerusform>
            <numerusform>%Ln fotos não têm miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln arquivo está danificado</numerusform>
            <numerusform>%Ln arquivos estão danificados</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Ainda não é possível ler estes arquivos.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Não é possível reproduzir o vídeo.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renomear “%1”…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Desparear “%1”…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Selecionar fotos novas (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Apagar %n item da biblioteca?</numerusform>
            <numerusform>Apagar %n itens da biblioteca?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Desparear “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Este local não tem lixeira, então %n arquivo não poderá ser recuperado depois de apagado.</numerusform>
            <numerusform>Este local não tem lixeira, então %n arquivos não poderão ser recuperados depois de apagados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 está ligada</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 talvez ainda esteja ligada</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>A câmera foi despertada para fazer backup durante o carregamento e não pôde ser desligada de novo, então pode estar gastando a bateria. Desligue e ligue a câmera pelo interruptor.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>O cofre não pode ser alterado agora. Nenhum cofre foi escolhido.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>O cofre não pode ser alterado agora. Outro computador está usando o cofre.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>O cofre não pode ser alterado agora. O cofre não pode ser acessado.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>O cofre não pode ser alterado agora. Este computador não detém a concessão do cofre.</translation>
    </message>
</context>
</TS>
