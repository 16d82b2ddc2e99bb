<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>À propos de Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Édition site web</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Transfère les photos et vidéos originales de votre appareil photo vers votre ordinateur ou un stockage réseau via le Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Les noms d’appareils photo et autres noms de produits appartiennent à leurs propriétaires. Brimstow est une app indépendante, qui n’est ni affiliée à un fabricant d’appareils photo ni approuvée par l’un d’eux.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 les développeurs de Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow inclut les logiciels libres suivants.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 est allumé</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 est peut-être encore allumé</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 doit être associé à nouveau</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Autoriser Brimstow à rejoindre le Wi-Fi de %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Sauvegarde via le Wi-Fi de %1 en pause</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 n’est pas sur votre réseau</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Aucun appareil photo</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>L’appareil photo a été réveillé pour être sauvegardé pendant la charge et n’a pas pu être éteint à nouveau&#x202f;; sa batterie risque donc de se décharger. Éteignez-le puis rallumez-le avec son interrupteur.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Vous connecter à lui maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Allumez l’appareil photo, gardez-le près de cet ordinateur, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>L’appareil photo n’a plus l’association avec cet ordinateur. Supprimez-la dans les paramètres Bluetooth du système, puis cliquez ici pour l’associer à nouveau.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow rejoint le Wi-Fi de l’appareil photo par le service réseau du système et demande l’autorisation la première fois qu’il le fait après son ouverture. Cliquez sur «&#xa0;Continuer&#xa0;» dans la fenêtre de Brimstow pour poursuivre.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow n’a pas été autorisé à rejoindre le Wi-Fi de l’appareil photo. Brimstow redemande après son ouverture&#x202f;; la première sauvegarde par le Wi-Fi de l’appareil photo vous demandera donc de cliquer sur «&#xa0;Continuer&#xa0;» sur l’ordinateur.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Vérifiez que PC Remote est activé et que l’appareil photo a rejoint votre réseau Wi-Fi, ou autorisez le Wi-Fi propre de l’appareil photo dans le menu «&#xa0;Appareil photo&#xa0;».</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Cette taille de cache n’est pas une taille que cet ordinateur peut conserver.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Sauvegarde automatique terminée</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Sauvegarde automatique en pause</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Sauvegarde automatique incomplète</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 a cessé de charger pendant la sauvegarde automatique&#x202f;; la sauvegarde est donc en pause. %2 sauvegardées, %3 pas encore sauvegardées.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln photo a quitté la carte de l’appareil photo avant d’avoir été sauvegardée.</numerusform>
            <numerusform>%Ln photos ont quitté la carte de l’appareil photo avant d’avoir été sauvegardées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 a sauvegardé automatiquement %Ln nouvelle photo pendant la charge.</numerusform>
            <numerusform>%1 a sauvegardé automatiquement %Ln nouvelles photos pendant la charge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 a sauvegardé %Ln photo pendant la charge&#x202f;; %2 n’ont pas pu être sauvegardées.</numerusform>
            <numerusform>%1 a sauvegardé %Ln photos pendant la charge&#x202f;; %2 n’ont pas pu être sauvegardées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>En attente de synchronisation</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Pas en charge</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>Zéro ko</translation>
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
        <translation>Passer à cet appareil photo</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurer le réseau…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Dissocier l’appareil photo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Détails de l’appareil photo</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Injoignable sur le port 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Joignable</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>À proximité</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Nom d’hôte ou adresse IP</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Le compte ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Limite du cache</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Associer à nouveau</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Allumez l’appareil photo pour vous connecter.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>En attente que l’appareil photo rejoigne votre réseau…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Appareil photo hors de portée</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Appareil photo à proximité, allumé</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Appareil photo à proximité, éteint</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Cet appareil photo doit être associé à nouveau.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Réveil de l’appareil photo…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Connexion au Wi-Fi de l’appareil photo…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Lecture de la carte…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Cliquer pour copier</translation>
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
            <numerusform>%Ln vidéo</numerusform>
            <numerusform>%Ln vidéos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Se connecter si nécessaire</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Utiliser le Wi-Fi de l’appareil photo</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récentes d’abord</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciennes d’abord</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Hors favoris</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Avec lieu</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sans lieu</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Espace insuffisant dans le coffre</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Impossible d’écrire dans le coffre</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Les téléchargements sont arrêtés. Libérez de l’espace dans le coffre, puis cliquez sur «&#xa0;Reprendre&#xa0;» dans la page «&#xa0;Synchronisation&#xa0;».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Les téléchargements sont arrêtés. Vérifiez le coffre, puis cliquez sur «&#xa0;Reprendre&#xa0;» dans la page «&#xa0;Synchronisation&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Un autre fichier portant ce nom se trouve déjà dans le coffre&#x202f;; cette photo a donc été ignorée.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>L’appareil photo a envoyé des données erronées pour cette photo&#x202f;; elle a donc été ignorée.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Une copie inachevée de cette photo dans le coffre ne peut pas être remplacée sans risque&#x202f;; elle a donc été ignorée.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Enregistrée, mais la photothèque n’a pas pu l’inscrire. «&#xa0;Vérifier et réparer&#xa0;» l’inscrit à nouveau.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Aucune photo correspondante</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Ouverture du coffre…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Associez votre appareil photo</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Associez votre appareil photo pour sauvegarder automatiquement les nouvelles photos dès qu’il se connecte.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Associer un appareil photo…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aucun favori pour l’instant</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Aucune photo pour l’instant</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Les photos de votre appareil photo apparaîtront ici.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln étoile ou plus</numerusform>
            <numerusform>%Ln étoiles ou plus</numerusform>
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
        <translation>7 jours</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Hors favoris</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Zone de la carte</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Avec lieu</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sans lieu</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Aller à une date</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Ce dossier contient déjà un coffre Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Ce dossier ne peut pas être vérifié.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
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
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Boussole</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrer cette zone</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Afficher les prises de vue de la zone affichée sur la carte</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Choisir un coffre</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Choisissez un dossier où stocker vos photos sauvegardées.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Choisir un coffre…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Autoriser Brimstow à trouver votre appareil photo</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow trouve les appareils photo via Bluetooth et copie les photos via votre réseau local.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Vérifier les autorisations…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Utiliser comme coffre</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Gérer les appareils et le stockage</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln étoile</numerusform>
            <numerusform>%Ln étoiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Aucune note</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Ouvrir Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Quitter Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Cliquer pour renommer</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Activez PC Remote sur l’appareil photo</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>L’appareil photo est introuvable sur ce réseau</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Annulez, puis configurez à nouveau le réseau.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Allumez l’appareil photo</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Autre réseau…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Rechercher à nouveau</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Essayer à nouveau de l’éteindre</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Recherche de l’appareil photo</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Confirmez sur l’appareil photo</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Échec de l’association</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Sur l’appareil photo, ouvrez MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Sélectionnez OK lorsque l’appareil photo demande l’association.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Associer un nouvel appareil photo…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Choisissez d’abord un coffre.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Ouvrir les réglages Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Cet ordinateur n’a pas d’adaptateur Bluetooth, ou son service Bluetooth ne fonctionne pas&#x202f;; aucun appareil photo ne peut donc être associé.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Aucun appareil photo en mode d’association n’a été trouvé. Sur l’appareil photo, ouvrez MENU → Network → Cnct./PC Remote → Smartphone Connection, puis réessayez.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>L’association a expiré ou a été annulée sur l’appareil photo. Ouvrez à nouveau Smartphone Connection sur l’appareil photo, puis réessayez.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>L’association n’a pas fonctionné. Réessayez.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number. Write the sign as your language does, with a no-break space before it where the language puts a space (&quot;80 %&quot;).</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
</context>
<context>
    <name>PermissionStatus</name>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Autorisé jusqu’à la fermeture de Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Connectez-vous à un réseau pour vérifier ceci.</translation>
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
        <translation>Trouve les appareils photo à proximité et se connecte quand l’un d’eux est allumé.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Le Bluetooth est désactivé ou absent. Cliquez pour ouvrir les réglages Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Trouve l’appareil photo sur votre réseau et copie ses photos.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Non autorisé. Cliquez pour ouvrir les réglages réseau.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Vous avertit quand un appareil photo est allumé ou qu’une sauvegarde est terminée.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Aucun service de notification ne répond encore. Cliquez pour vérifier à nouveau.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Service de localisation</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Le système n’a pas besoin d’accéder à la localisation pour rejoindre le réseau Wi-Fi de votre appareil photo.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Supprimer les fichiers locaux</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Supprimer de la photothèque…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Infos sur la photo</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Photo précédente</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Photo suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Les fichiers locaux vont à la corbeille, ou sont supprimés définitivement s’il n’y a pas de corbeille, et leurs enregistrements et vignettes sont supprimés. Les prises de vue encore sur l’appareil photo reviennent à sa prochaine connexion.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Ses sauvegardes restent dans la photothèque. Les prises de vue qui ne sont encore que sur sa carte quittent la galerie et reviennent s’il est associé à nouveau.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Supprimer les fichiers locaux&#x202f;?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Certaines de ces photos ne sont plus sur l’appareil photo. Après la suppression, elles n’auront plus de sauvegarde.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Supprimer définitivement&#x202f;?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Se connecter maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Essayer à nouveau de l’éteindre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Sélectionner ces photos</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow a besoin d’accéder au Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Redémarrer Brimstow pour changer de langue&#x202f;?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>La nouvelle langue sera utilisée à la prochaine ouverture de Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow rejoint le Wi-Fi de l’appareil photo par le service réseau du système, NetworkManager. «&#xa0;Continuer&#xa0;» vérifie maintenant si le système permet à Brimstow de contrôler le réseau et de conserver ses propres connexions. Tant que Brimstow reste ouvert, les sauvegardes par le Wi-Fi de l’appareil photo, y compris la sauvegarde d’un appareil photo éteint pendant sa charge, se font alors sans vous.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>La base de données de cet ordinateur n’est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Aller à une date</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchroniser RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synchroniser RAW seulement</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synchroniser %1 seulement</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Supprimer de la photothèque…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Supprimer les fichiers locaux</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Ouvrir dans %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Ouvrir avec l’app par défaut</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exporter en JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exporter en JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>À envoyer</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchroniser quand un appareil photo est allumé</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sauvegarder pendant la charge</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importer automatiquement les nouvelles photos</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Cet ordinateur n’a pas d’application de réglages qui ouvre les réglages Bluetooth. Ouvrez-les dans les réglages du système.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Cet ordinateur n’a pas d’application de réglages qui ouvre les réglages réseau. Ouvrez-les dans les réglages du système.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Cet ordinateur n’a pas d’application de réglages qui ouvre les réglages de notifications. Ouvrez-les dans les réglages du système.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Cet ordinateur n’a pas d’application de réglages qui ouvre les réglages de localisation. Ouvrez-les dans les réglages du système.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Cet ordinateur n’a pas d’application de réglages qui ouvre les réglages Wi-Fi. Ouvrez-les dans les réglages du système.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Ce fichier est endommagé et ne peut pas être affiché.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>L’opération n’a pas pu être effectuée.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Le fichier d’identification du coffre dans ce dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Le mot de passe n’a pas pu être enregistré dans le trousseau.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Le fichier est introuvable sur le stockage distant.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Ce dossier fait partie des données propres de Brimstow et ne peut pas contenir de coffre.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Ce dossier se trouve dans un autre coffre. Choisissez le dossier de ce coffre, ou un dossier en dehors de celui-ci.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Le nom d’utilisateur ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Le serveur n’a pas répondu. Assurez-vous qu’il est allumé et sur le même réseau que cet ordinateur.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Impossible de se connecter à ce serveur.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Impossible d’atteindre le stockage distant.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Vérifier et réparer</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Utiliser un partage…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Afficher les photos</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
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
        <translation>%1 synchronisé</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>La vidéo ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>À propos de Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Gérer les appareils et le stockage…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Quitter Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchroniser quand un appareil photo est allumé</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Se connecter si nécessaire</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sauvegarder pendant la charge</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Utiliser le Wi-Fi de l’appareil photo</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Associer un nouvel appareil photo…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurer le réseau…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importer automatiquement les nouvelles photos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Aucune source d’imagerie n’est définie&#xa0;: indiquez-en une comme mapImageryTiles dans les préférences.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Fenêtre translucide</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchroniser RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Le partage du coffre ne fournit pas la liste de ses fichiers&#x202f;; il n’y a rien à vérifier.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Le coffre n’a pas été atteint&#x202f;; il n’y a rien à vérifier.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Micrologiciel %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln fichier · %1</numerusform>
            <numerusform>%Ln fichiers · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Aucun appareil photo</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nouveau dossier %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Cet ordinateur est en ligne via le Wi-Fi&#x202f;; il est donc hors ligne pendant qu’il est connecté à l’appareil photo. Il est recommandé de laisser cette option désactivée.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Cet ordinateur reste en ligne sans Wi-Fi&#x202f;; rejoindre l’appareil photo n’affecte donc pas sa connexion. Il est recommandé d’activer cette option.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Vitesse d’obturation</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Correction d’exposition</translation>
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
        <translation>Prise de vue</translation>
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
        <translation>Zéro octet</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Plage de netteté</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Clarté</translation>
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
        <translation>%1 IL</translation>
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
        <translation>La racine du système de fichiers ne peut pas être un coffre.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Ce dossier contient un autre coffre, dans %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Vous ne pouvez pas créer de fichiers dans ce dossier.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nouveau dossier %1</translation>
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
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° E</translation>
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
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>L’appareil photo ne trouve pas ce réseau.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>L’appareil photo n’a pas pu rejoindre ce réseau.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Impossible de se connecter à l’appareil photo.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Cet ordinateur a encore l’ancienne association de l’appareil photo. Dans les réglages Bluetooth, supprimez l’appareil %1, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n élément restant</numerusform>
            <numerusform>%n éléments restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Envoi vers le cloud</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Travail en cours sur le coffre</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln élément synchronisé</numerusform>
            <numerusform>%Ln éléments synchronisés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln élément restant · environ %1</numerusform>
            <numerusform>%Ln éléments restants · environ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln élément restant · moins d’une minute</numerusform>
            <numerusform>%Ln éléments restants · moins d’une minute</numerusform>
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
            <numerusform>Création des vignettes, %Ln restante</numerusform>
            <numerusform>Création des vignettes, %Ln restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Téléchargement depuis le cloud pour l’afficher</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Envoi vers le cloud</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Vérification du coffre par rapport à son dossier</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Mise à jour de l’index du coffre</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Utilisé sur «&#xa0;%1&#xa0;». Le coffre s’ouvrira ici lorsque cet autre ordinateur cessera de l’utiliser.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>«&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Impossible d’atteindre le cloud</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Aucun mot de passe n’est enregistré pour le cloud</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Le coffre n’a pas pu être vérifié</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Espace insuffisant dans le coffre</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Impossible d’écrire dans le coffre</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln photo n’a pas de vignettes</numerusform>
            <numerusform>%Ln photos n’ont pas de vignettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln fichier est endommagé</numerusform>
            <numerusform>%Ln fichiers sont endommagés</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Ces fichiers ne peuvent toujours pas être lus.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>La vidéo ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renommer «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Dissocier «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Sélectionner les nouvelles photos (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Supprimer %n élément de la photothèque&#x202f;?</numerusform>
            <numerusform>Supprimer %n éléments de la photothèque&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Dissocier «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Cet emplacement n’a pas de corbeille&#xa0;: %n fichier ne pourra pas être récupéré après la suppression.</numerusform>
            <numerusform>Cet emplacement n’a pas de corbeille&#xa0;: %n fichiers ne pourront pas être récupérés après la suppression.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 est allumé</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 est peut-être encore allumé</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>L’appareil photo a été réveillé pour être sauvegardé pendant la charge et n’a pas pu être éteint à nouveau&#x202f;; sa batterie risque donc de se décharger. Éteignez-le puis rallumez-le avec son interrupteur.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Le coffre ne peut pas être modifié pour le moment. Aucun coffre n’est choisi.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Le coffre ne peut pas être modifié pour le moment. Un autre ordinateur utilise le coffre.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Le coffre ne peut pas être modifié pour le moment. Le coffre est inaccessible.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Le coffre ne peut pas être modifié pour le moment. Cet ordinateur ne détient pas le bail du coffre.</translation>
    </message>
</context>
</TS>
