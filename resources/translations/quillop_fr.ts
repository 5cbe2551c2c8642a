<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name>Quillop</name>
    <message>
      <source>@DBIndexation</source>
      <extracomment>English: Indexing...</extracomment>
      <translation>Indexation...</translation>
    </message>
    <message>
      <source>@DBIndexationMsg</source>
      <extracomment>English: Indexes allow data to be accessed faster</extracomment>
      <translation>Les index permettent d'accéder plus vite aux données</translation>
    </message>
    <message>
      <source>@DBVerification</source>
      <extracomment>English: Checking...</extracomment>
      <translation>Vérification...</translation>
    </message>
    <message>
      <source>@DBVerification2</source>
      <extracomment>English: After update or accidental abort</extracomment>
      <translation>Après une mise à jour ou un arrêt accidentel</translation>
    </message>
    <message>
      <source>@DossierFtp</source>
      <extracomment>English: FTP folder</extracomment>
      <translation>Dossier FTP</translation>
    </message>
    <message>
      <source>@FromIECache</source>
      <extracomment>English: Found in the browser's cache</extracomment>
      <translation>Trouvé dans le cache du navigateur</translation>
    </message>
    <message>
      <source>@NotDownloaded</source>
      <extracomment>English: Not downloaded</extracomment>
      <translation>Non téléchargé</translation>
    </message>
    <message>
      <source>@Busy</source>
      <extracomment>English: Busy</extracomment>
      <translation>Occupé</translation>
    </message>
    <message>
      <source>@ProtocolError</source>
      <extracomment>English: Protocol error</extracomment>
      <translation>Erreur de protocole</translation>
    </message>
    <message>
      <source>@NotRespondingTemp</source>
      <extracomment>English: Server temporarily inaccessible</extracomment>
      <translation>Serveur momentanément inaccessible</translation>
    </message>
    <message>
      <source>@NotResponding</source>
      <extracomment>English: Server not responding</extracomment>
      <translation>Le serveur ne répond pas</translation>
    </message>
    <message>
      <source>@PartialTransmission</source>
      <extracomment>English: Partial transmission</extracomment>
      <translation>Transmission partielle</translation>
    </message>
    <message>
      <source>@TimeOut</source>
      <extracomment>English: Time out</extracomment>
      <translation>Délai dépassé</translation>
    </message>
    <message>
      <source>@Aborted</source>
      <extracomment>English: Aborted</extracomment>
      <translation>Interrompu</translation>
    </message>
    <message>
      <source>@RelocationToSameAddress</source>
      <extracomment>English: Relocation to the same address</extracomment>
      <translation>Redirection vers la même adresse</translation>
    </message>
    <message>
      <source>@RelocationToFtp</source>
      <extracomment>English: Relocation to ftp</extracomment>
      <translation>Redirection vers ftp</translation>
    </message>
    <message>
      <source>@TooRelocations</source>
      <extracomment>English: Too many relocations </extracomment>
      <translation>Trop de redirections </translation>
    </message>
    <message>
      <source>@FileInUse</source>
      <extracomment>English: Can't access the file while in use</extracomment>
      <translation>Impossible d'accéder au fichier tant qu'il est utilisé</translation>
    </message>
    <message>
      <source>@100</source>
      <extracomment>English: Continue</extracomment>
      <translation>Continuer</translation>
    </message>
    <message>
      <source>@101</source>
      <extracomment>English: Switching protocols</extracomment>
      <translation>Changement de protocole</translation>
    </message>
    <message>
      <source>@150</source>
      <extracomment>English: 150</extracomment>
      <translation>150</translation>
    </message>
    <message>
      <source>@200</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@201</source>
      <extracomment>English: Created</extracomment>
      <translation>Créé</translation>
    </message>
    <message>
      <source>@202</source>
      <extracomment>English: Accepted</extracomment>
      <translation>Accepté</translation>
    </message>
    <message>
      <source>@203</source>
      <extracomment>English: Non-Authoritative information</extracomment>
      <translation>Information non certifiée</translation>
    </message>
    <message>
      <source>@204</source>
      <extracomment>English: No content</extracomment>
      <translation>Pas de contenu</translation>
    </message>
    <message>
      <source>@205</source>
      <extracomment>English: Reset content</extracomment>
      <translation>Contenu réinitialisé</translation>
    </message>
    <message>
      <source>@206</source>
      <extracomment>English: Loaded in several times</extracomment>
      <translation>Chargé en plusieurs fois</translation>
    </message>
    <message>
      <source>@211</source>
      <extracomment>English: System status</extracomment>
      <translation>État du système</translation>
    </message>
    <message>
      <source>@212</source>
      <extracomment>English: Directory status</extracomment>
      <translation>État du répertoire</translation>
    </message>
    <message>
      <source>@213</source>
      <extracomment>English: File status</extracomment>
      <translation>État du fichier</translation>
    </message>
    <message>
      <source>@214</source>
      <extracomment>English: Help message</extracomment>
      <translation>Message d'aide</translation>
    </message>
    <message>
      <source>@220</source>
      <extracomment>English: Service ready for new user</extracomment>
      <translation>Service prêt pour un nouvel utilisateur</translation>
    </message>
    <message>
      <source>@221</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@225</source>
      <extracomment>English: Data connection open</extracomment>
      <translation>Connexion de données ouverte</translation>
    </message>
    <message>
      <source>@226</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@227</source>
      <extracomment>English: Entering Passive Mode</extracomment>
      <translation>Passage en mode passif</translation>
    </message>
    <message>
      <source>@230</source>
      <extracomment>English: User logged in</extracomment>
      <translation>Utilisateur connecté</translation>
    </message>
    <message>
      <source>@250</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@300</source>
      <extracomment>English: Multiple choices</extracomment>
      <translation>Choix multiples</translation>
    </message>
    <message>
      <source>@301</source>
      <extracomment>English: Moved permanently</extracomment>
      <translation>Déplacé définitivement</translation>
    </message>
    <message>
      <source>@302</source>
      <extracomment>English: Moved temporarily</extracomment>
      <translation>Déplacé temporairement</translation>
    </message>
    <message>
      <source>@303</source>
      <extracomment>English: See other</extracomment>
      <translation>Voir ailleurs</translation>
    </message>
    <message>
      <source>@304</source>
      <extracomment>English: Not modified</extracomment>
      <translation>Non modifié</translation>
    </message>
    <message>
      <source>@305</source>
      <extracomment>English: Use proxy</extracomment>
      <translation>Utiliser le proxy</translation>
    </message>
    <message>
      <source>@331</source>
      <extracomment>English: User name okay, need password</extracomment>
      <translation>Nom d'utilisateur correct, mot de passe requis</translation>
    </message>
    <message>
      <source>@332</source>
      <extracomment>English: Need account for login</extracomment>
      <translation>Compte requis pour la connexion</translation>
    </message>
    <message>
      <source>@350</source>
      <extracomment>English: Requested file action pending further information</extracomment>
      <translation>Action sur le fichier en attente d'informations complémentaires</translation>
    </message>
    <message>
      <source>@400</source>
      <extracomment>English: Bad request</extracomment>
      <translation>Requête incorrecte</translation>
    </message>
    <message>
      <source>@401</source>
      <extracomment>English: Unauthorized : need login and password</extracomment>
      <translation>Non autorisé : identifiant et mot de passe requis</translation>
    </message>
    <message>
      <source>@402</source>
      <extracomment>English: Payment required</extracomment>
      <translation>Paiement requis</translation>
    </message>
    <message>
      <source>@403</source>
      <extracomment>English: Access forbidden</extracomment>
      <translation>Accès interdit</translation>
    </message>
    <message>
      <source>@404</source>
      <extracomment>English: Not found</extracomment>
      <translation>Introuvable</translation>
    </message>
    <message>
      <source>@405</source>
      <extracomment>English: Method not allowed</extracomment>
      <translation>Méthode non autorisée</translation>
    </message>
    <message>
      <source>@406</source>
      <extracomment>English: Not acceptable</extracomment>
      <translation>Non acceptable</translation>
    </message>
    <message>
      <source>@407</source>
      <extracomment>English: Proxy authentication required</extracomment>
      <translation>Authentification par le proxy requise</translation>
    </message>
    <message>
      <source>@408</source>
      <extracomment>English: Request timeout</extracomment>
      <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
      <source>@409</source>
      <extracomment>English: Conflict</extracomment>
      <translation>Conflit</translation>
    </message>
    <message>
      <source>@410</source>
      <extracomment>English: Gone</extracomment>
      <translation>N'existe plus</translation>
    </message>
    <message>
      <source>@411</source>
      <extracomment>English: Length required</extracomment>
      <translation>Longueur requise</translation>
    </message>
    <message>
      <source>@412</source>
      <extracomment>English: Precondition failed</extracomment>
      <translation>Échec de la précondition</translation>
    </message>
    <message>
      <source>@413</source>
      <extracomment>English: Request entity too large</extracomment>
      <translation>Requête trop volumineuse</translation>
    </message>
    <message>
      <source>@414</source>
      <extracomment>English: Request-URI too long</extracomment>
      <translation>URI de la requête trop longue</translation>
    </message>
    <message>
      <source>@415</source>
      <extracomment>English: Unsupported media type</extracomment>
      <translation>Type de média non pris en charge</translation>
    </message>
    <message>
      <source>@416</source>
      <extracomment>English: Requested range not acceptable</extracomment>
      <translation>Plage demandée non satisfaisable</translation>
    </message>
    <message>
      <source>@421</source>
      <extracomment>English: Service not available</extracomment>
      <translation>Service non disponible</translation>
    </message>
    <message>
      <source>@425</source>
      <extracomment>English: Can't open data connection.</extracomment>
      <translation>Impossible d'ouvrir la connexion de données.</translation>
    </message>
    <message>
      <source>@426</source>
      <extracomment>English: Connection closed; transfer aborted</extracomment>
      <translation>Connexion fermée ; transfert interrompu</translation>
    </message>
    <message>
      <source>@450</source>
      <extracomment>English: Requested file action not taken. File unavailable (e.g., file busy)</extracomment>
      <translation>Action sur le fichier non effectuée. Fichier indisponible (p. ex. fichier occupé)</translation>
    </message>
    <message>
      <source>@451</source>
      <extracomment>English: Requested action aborted: local error in processing</extracomment>
      <translation>Action demandée interrompue : erreur locale de traitement</translation>
    </message>
    <message>
      <source>@452</source>
      <extracomment>English: Requested action not taken. Insufficient storage space in system</extracomment>
      <translation>Action demandée non effectuée. Espace de stockage insuffisant sur le système</translation>
    </message>
    <message>
      <source>@500</source>
      <extracomment>English: Internal server error</extracomment>
      <translation>Erreur interne du serveur</translation>
    </message>
    <message>
      <source>@501</source>
      <extracomment>English: Not implemented</extracomment>
      <translation>Non implémenté</translation>
    </message>
    <message>
      <source>@502</source>
      <extracomment>English: Bad gateway</extracomment>
      <translation>Passerelle incorrecte</translation>
    </message>
    <message>
      <source>@503</source>
      <extracomment>English: Service unavailable</extracomment>
      <translation>Service indisponible</translation>
    </message>
    <message>
      <source>@504</source>
      <extracomment>English: Gateway timeout</extracomment>
      <translation>Délai de la passerelle dépassé</translation>
    </message>
    <message>
      <source>@505</source>
      <extracomment>English: HTTP version not supported</extracomment>
      <translation>Version HTTP non prise en charge</translation>
    </message>
    <message>
      <source>@508</source>
      <extracomment>English: Unused</extracomment>
      <translation>Inutilisé</translation>
    </message>
    <message>
      <source>@530</source>
      <extracomment>English: Not logged in</extracomment>
      <translation>Non connecté</translation>
    </message>
    <message>
      <source>@550</source>
      <extracomment>English: Requested action not taken. File unavailable</extracomment>
      <translation>Action demandée non effectuée. Fichier indisponible</translation>
    </message>
    <message>
      <source>@553</source>
      <extracomment>English: Requested action not taken. File name not allowed</extracomment>
      <translation>Action demandée non effectuée. Nom de fichier non autorisé</translation>
    </message>
    <message>
      <source>@Bytes</source>
      <extracomment>English: bytes</extracomment>
      <translation>octets</translation>
    </message>
    <message>
      <source>@KB</source>
      <extracomment>English: kb</extracomment>
      <translation>ko</translation>
    </message>
    <message>
      <source>@MB</source>
      <extracomment>English: MB</extracomment>
      <translation>Mo</translation>
    </message>
    <message>
      <source>@Months</source>
      <extracomment>English: months</extracomment>
      <translation>mois</translation>
    </message>
    <message>
      <source>@Days</source>
      <extracomment>English: days</extracomment>
      <translation>jours</translation>
    </message>
    <message>
      <source>@Hours</source>
      <extracomment>English: hours</extracomment>
      <translation>heures</translation>
    </message>
    <message>
      <source>@Hour</source>
      <extracomment>English: hour</extracomment>
      <translation>heure</translation>
    </message>
    <message>
      <source>@Minutes</source>
      <extracomment>English: minutes</extracomment>
      <translation>minutes</translation>
    </message>
    <message>
      <source>@Manual</source>
      <extracomment>English: Manual</extracomment>
      <translation>Manuel</translation>
    </message>
    <message>
      <source>@TimeFormat</source>
      <extracomment>English: hh:mm</extracomment>
      <translation>hh:mm</translation>
    </message>
    <message>
      <source>@Automatic</source>
      <extracomment>English: Automatic</extracomment>
      <translation>Automatique</translation>
    </message>
    <message>
      <source>@PeriodicEveryMinutes</source>
      <extracomment>English: Every %d minutes</extracomment>
      <translation>Toutes les %d minutes</translation>
    </message>
    <message>
      <source>@PeriodicEveryHours</source>
      <extracomment>English: Every %d hours</extracomment>
      <translation>Toutes les %d heures</translation>
    </message>
    <message>
      <source>@PeriodicEveryDays</source>
      <extracomment>English: Every %d days</extracomment>
      <translation>Tous les %d jours</translation>
    </message>
    <message>
      <source>@PeriodicEveryMonths</source>
      <extracomment>English: Every %d months</extracomment>
      <translation>Tous les %d mois</translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMinutes</source>
      <extracomment>English: %d minutes after modification, </extracomment>
      <translation>%d minutes après modification, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifHours</source>
      <extracomment>English: %d hours after modification, </extracomment>
      <translation>%d heures après modification, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifDays</source>
      <extracomment>English: %d days after modification, </extracomment>
      <translation>%d jours après modification, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMonths</source>
      <extracomment>English: %d months after modification, </extracomment>
      <translation>%d mois après modification, </translation>
    </message>
    <message>
      <source>@PeriodicThenEachMinutes</source>
      <extracomment>English: then each %d minutes</extracomment>
      <translation>puis toutes les %d minutes</translation>
    </message>
    <message>
      <source>@PeriodicThenEachHours</source>
      <extracomment>English: then each %d hours</extracomment>
      <translation>puis toutes les %d heures</translation>
    </message>
    <message>
      <source>@PeriodicThenEachDays</source>
      <extracomment>English: then each %d days</extracomment>
      <translation>puis tous les %d jours</translation>
    </message>
    <message>
      <source>@PeriodicThenEachMonths</source>
      <extracomment>English: then each %d months</extracomment>
      <translation>puis tous les %d mois</translation>
    </message>
    <message>
      <source>@OnlyIfRead</source>
      <extracomment>English: Only if read</extracomment>
      <translation>Seulement si lu</translation>
    </message>
    <message>
      <source>@OnlyIfPageChanged</source>
      <extracomment>English: Only if page modified</extracomment>
      <translation>Seulement si la page est modifiée</translation>
    </message>
    <message>
      <source>@AgentNonTrouve</source>
      <extracomment>English: Agent %s not found in the database</extracomment>
      <translation>Agent %s introuvable dans la base</translation>
    </message>
    <message>
      <source>@FichierQlpManquant</source>
      <extracomment>English: The file %s.qlp is missing.
In order to access the agent with the same name please put it back in the same place.
The absence of this file will result in the agent information being erased
from the database during the next packing.</extracomment>
      <translation>Le fichier %s.qlp est manquant.
Pour accéder à l'agent du même nom, remettez-le à sa place.
En l'absence de ce fichier, les informations de l'agent seront effacées
de la base lors du prochain compactage.</translation>
    </message>
    <message>
      <source>@FichierQlpManquantWithPath</source>
      <extracomment>English: ... with the line</extracomment>
      <translation>... avec la ligne</translation>
    </message>
    <message>
      <source>@AgentExisteDeja</source>
      <extracomment>English: The agent %s already exists</extracomment>
      <translation>L'agent %s existe déjà</translation>
    </message>
    <message>
      <source>@tousagentsouverts</source>
      <extracomment>English: All existing agents are opened</extracomment>
      <translation>Tous les agents existants sont ouverts</translation>
    </message>
    <message>
      <source>@aTitle1</source>
      <extracomment>English: Open agents</extracomment>
      <translation>Ouvrir des agents</translation>
    </message>
    <message>
      <source>@AgentSavedAt</source>
      <extracomment>English: Agent saved in %s</extracomment>
      <translation>Agent enregistré dans %s</translation>
    </message>
    <message>
      <source>@DefaultAgentName</source>
      <extracomment>English: Pages and sites</extracomment>
      <translation>Pages et sites</translation>
    </message>
    <message>
      <source>@AskMainMemoDamaged</source>
      <extracomment>English: The memo file of the store (Main.smt) is damaged. Give the store a new, empty one?
The notes, messages and relocations of the elements, and the ends of addresses longer than 150 characters, will be lost; the damaged file is kept as Main.smt.damaged.</extracomment>
      <translation>Le fichier mémo de la base (Main.smt) est endommagé. Donner à la base un nouveau fichier vide ?
Les notes, messages et redirections des éléments, ainsi que la fin des adresses de plus de 150 caractères, seront perdus ; le fichier endommagé est conservé sous le nom Main.smt.damaged.</translation>
    </message>
    <message>
      <source>@MainMemoRebuilt</source>
      <extracomment>English: The memo file of the store was rebuilt: the texts of %s elements were lost.</extracomment>
      <translation>Le fichier mémo de la base a été reconstruit : les textes de %s éléments ont été perdus.</translation>
    </message>
    <message>
      <source>@ImgRecreated</source>
      <extracomment>English: The attached files table was damaged and was made anew (the old files are kept with ".damaged" added): the attached files will be downloaded again.</extracomment>
      <translation>La table des fichiers attachés était endommagée et a été recréée (les anciens fichiers sont conservés avec « .damaged » ajouté) : les fichiers attachés seront de nouveau téléchargés.</translation>
    </message>
    <message>
      <source>@AgentFileRewritten</source>
      <extracomment>English: The agent file %s was damaged: it was written again from the store.</extracomment>
      <translation>Le fichier d'agent %s était endommagé : il a été réécrit à partir de la base.</translation>
    </message>
    <message>
      <source>@HalfMadeRemoved</source>
      <extracomment>English: %s elements left half made by an interrupted run were removed.</extracomment>
      <translation>%s éléments laissés inachevés par une exécution interrompue ont été supprimés.</translation>
    </message>
    <message>
      <source>@DiskFull</source>
      <extracomment>English: The disk is full</extracomment>
      <translation>Le disque est plein</translation>
    </message>
    <message>
      <source>@DocumentTooLarge</source>
      <extracomment>English: Document larger than the largest size allowed (MaxDocumentMB)</extracomment>
      <translation>Document plus grand que la taille maximale autorisée (MaxDocumentMB)</translation>
    </message>
    <message>
      <source>@TransferTooLong</source>
      <extracomment>English: Transfer longer than the longest time allowed (MaxTransferSeconds)</extracomment>
      <translation>Transfert plus long que la durée maximale autorisée (MaxTransferSeconds)</translation>
    </message>
    <message>
      <source>@NearlyIdenticalCount</source>
      <extracomment>English: Nearly identical</extracomment>
      <translation>Presque identiques</translation>
    </message>
    <message>
      <source>@PasswordKeptInFile</source>
      <extracomment>English: No keyring answered: the proxy password stays in %s, in the clear. Store it in a keyring with quillop-cli set-password, or remove it from the file.</extracomment>
      <translation>Aucun trousseau n'a répondu : le mot de passe du proxy reste dans %s, en clair. Enregistrez-le dans un trousseau avec quillop-cli set-password, ou retirez-le du fichier.</translation>
    </message>
    <message>
      <source>@PasswordsForSessionOnly</source>
      <extracomment>English: No keyring answered: passwords are kept for this session only and will have to be entered again next time.</extracomment>
      <translation>Aucun trousseau n'a répondu : les mots de passe ne sont conservés que pour cette session et devront être saisis de nouveau la prochaine fois.</translation>
    </message>
    <message>
      <source>@AlarmBalloonHintTitle</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Alarme</translation>
    </message>
    <message>
      <source>@AlarmBalloonHint</source>
      <extracomment>English: %1s has been modified
%2s</extracomment>
      <translation>%1s a été modifié
%2s</translation>
    </message>
    <message>
      <source>@PackAborted</source>
      <extracomment>English: The packing or checking of the database did not finish.
The files have been restored.</extracomment>
      <translation>Le compactage ou la vérification de la base ne s'est pas terminé.
Les fichiers ont été restaurés.</translation>
    </message>
    <message>
      <source>@AskImgIncomplete</source>
      <extracomment>English: Are you sure you want to recreate IMG.DBF and IMG.SMT,
the files of the attached files database? They will be recreated empty.
To ask Quillop to download all the attached files
of your documents, select all the agents, show the grouped properties
and check "Analyze selected pages".</extracomment>
      <translation>Voulez-vous vraiment recréer IMG.DBF et IMG.SMT,
les fichiers de la base des fichiers attachés ? Ils seront recréés vides.
Pour que Quillop télécharge tous les fichiers attachés
de vos documents, sélectionnez tous les agents, affichez les propriétés groupées
et cochez « Analyser les pages sélectionnées ».</translation>
    </message>
    <message>
      <source>@MissingDBFiles</source>
      <extracomment>English: Some database files are missing.
In order to restore the backups,
or to start with an empty database,
we suggest you read the help that is
to open, section "Save and Restore".</extracomment>
      <translation>Des fichiers de la base sont manquants.
Pour restaurer les sauvegardes,
ou pour démarrer avec une base vide,
nous vous conseillons de lire l'aide qui va
s'ouvrir, section « Sauvegarde et restauration ».</translation>
    </message>
    <message>
      <source>@AskToPack</source>
      <extracomment>English: You should compact your database. Do you agree?</extracomment>
      <translation>Vous devriez compacter votre base. Êtes-vous d'accord ?</translation>
    </message>
    <message>
      <source>@DesQuePossible</source>
      <extracomment>English: As soon as possible</extracomment>
      <translation>Dès que possible</translation>
    </message>
    <message>
      <source>@StoreInUse</source>
      <extracomment>English: The store in %s is in use by another Quillop program (process %s).</extracomment>
      <translation>La base de %s est utilisée par un autre programme Quillop (processus %s).</translation>
    </message>
    <message>
      <source>@Folder</source>
      <extracomment>English: Folder</extracomment>
      <translation>Dossier</translation>
    </message>
    <message>
      <source>@NewFolder</source>
      <extracomment>English: New folder</extracomment>
      <translation>Nouveau dossier</translation>
    </message>
    <message>
      <source>@AskDeleteAgent</source>
      <extracomment>English: Warning: this is an agent.
Do you want to delete all %d elements contained,
and their attached files?</extracomment>
      <translation>Attention : ceci est un agent.
Voulez-vous supprimer les %d éléments qu'il contient,
ainsi que leurs fichiers attachés ?</translation>
    </message>
    <message>
      <source>@AskConfirmDeleteAgent</source>
      <extracomment>English: Are you sure that you want to delete the agent "%s"?</extracomment>
      <translation>Voulez-vous vraiment supprimer l'agent « %s » ?</translation>
    </message>
    <message>
      <source>@AskDeleteAttached</source>
      <extracomment>English: Do you want to delete the attached file %s?</extracomment>
      <translation>Voulez-vous supprimer le fichier attaché %s ?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContentForOne</source>
      <extracomment>English: You are about to delete %s.
Do you also want to delete the contents (%d elements)?</extracomment>
      <translation>Vous allez supprimer %s.
Voulez-vous aussi supprimer son contenu (%d éléments) ?</translation>
    </message>
    <message>
      <source>@AskDelete</source>
      <extracomment>English: Do you want to delete %s?</extracomment>
      <translation>Voulez-vous supprimer %s ?</translation>
    </message>
    <message>
      <source>@AskDeleteAttachedFiles</source>
      <extracomment>English: Do you want to delete the %d attached files selected?</extracomment>
      <translation>Voulez-vous supprimer les %d fichiers attachés sélectionnés ?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContent</source>
      <extracomment>English: You are about to delete %d selected elements.
Do you also want to delete their contents (%d elements)? </extracomment>
      <translation>Vous allez supprimer %d éléments sélectionnés.
Voulez-vous aussi supprimer leur contenu (%d éléments) ? </translation>
    </message>
    <message>
      <source>@AskDeleteSelection</source>
      <extracomment>English: Do you want to delete the %d selected elements?</extracomment>
      <translation>Voulez-vous supprimer les %d éléments sélectionnés ?</translation>
    </message>
    <message>
      <source>@NSelectedElements</source>
      <extracomment>English: the %d selected elements</extracomment>
      <translation>les %d éléments sélectionnés</translation>
    </message>
    <message>
      <source>@AskToActivate</source>
      <extracomment>English: You are about to activate %s.
Do you also want to activate their contents (%d elements)?</extracomment>
      <translation>Vous allez activer %s.
Voulez-vous aussi activer le contenu (%d éléments) ?</translation>
    </message>
    <message>
      <source>@AskToDeActivate</source>
      <extracomment>English: You are about to deactivate %s.
Do you also want to deactivate the contents (%d elements)?</extracomment>
      <translation>Vous allez désactiver %s.
Voulez-vous aussi désactiver le contenu (%d éléments) ?</translation>
    </message>
    <message>
      <source>@AskToRefresh</source>
      <extracomment>English: You are about to refresh %s.
Do you also want to refresh the contents (%d elements)?</extracomment>
      <translation>Vous allez actualiser %s.
Voulez-vous aussi actualiser le contenu (%d éléments) ?</translation>
    </message>
    <message>
      <source>@MarkRead</source>
      <extracomment>English: You are about to mark as %s %s.</extracomment>
      <translation>Vous allez marquer comme %s : %s.</translation>
    </message>
    <message>
      <source>@MarkReadSelection</source>
      <extracomment>English: You are about to mark as %s the %d selected elements.</extracomment>
      <translation>Vous allez marquer comme %s les %d éléments sélectionnés.</translation>
    </message>
    <message>
      <source>@MarkReadAsk</source>
      <extracomment>English: Do you also want to mark as %s contents (%d elements)?</extracomment>
      <translation>Voulez-vous aussi marquer comme %s le contenu (%d éléments) ?</translation>
    </message>
    <message>
      <source>@Read</source>
      <extracomment>English: read</extracomment>
      <translation>lu</translation>
    </message>
    <message>
      <source>@NotRead</source>
      <extracomment>English: not read</extracomment>
      <translation>non lu</translation>
    </message>
    <message>
      <source>@ReadMany</source>
      <extracomment>English: read</extracomment>
      <translation>lus</translation>
    </message>
    <message>
      <source>@NotReadMany</source>
      <extracomment>English: not read</extracomment>
      <translation>non lus</translation>
    </message>
    <message>
      <source>@AlertNoMoreNotRead</source>
      <extracomment>English: No more unread documents</extracomment>
      <translation>Plus aucun document non lu</translation>
    </message>
    <message>
      <source>@AlertNoMoreNew</source>
      <extracomment>English: No more new documents</extracomment>
      <translation>Plus aucun nouveau document</translation>
    </message>
    <message>
      <source>@QuestionOuvrirAgent</source>
      <extracomment>English: This document is in %s
Do you wish to open this agent
in order to see the document?</extracomment>
      <translation>Ce document se trouve dans %s
Voulez-vous ouvrir cet agent
pour voir le document ?</translation>
    </message>
    <message>
      <source>@Activate</source>
      <extracomment>English: Activate</extracomment>
      <translation>Activer</translation>
    </message>
    <message>
      <source>@Inactivate</source>
      <extracomment>English: Deactivate</extracomment>
      <translation>Désactiver</translation>
    </message>
    <message>
      <source>@CertificateRejected</source>
      <extracomment>English: The server's certificate was not accepted</extracomment>
      <translation>Le certificat du serveur n'a pas été accepté</translation>
    </message>
    <message>
      <source>@Progress</source>
      <extracomment>English: Progress</extracomment>
      <translation>Progression</translation>
    </message>
    <message>
      <source>@KBs</source>
      <extracomment>English: KB/s</extracomment>
      <translation>Ko/s</translation>
    </message>
    <message>
      <source>@LeadingDocs</source>
      <extracomment>English: Remaining files</extracomment>
      <translation>Fichiers restants</translation>
    </message>
    <message>
      <source>@LeadingImgs</source>
      <extracomment>English: Remaining images</extracomment>
      <translation>Images restantes</translation>
    </message>
    <message>
      <source>@Nouveaux</source>
      <extracomment>English: New</extracomment>
      <translation>Nouveaux</translation>
    </message>
    <message>
      <source>@Nouvelles</source>
      <extracomment>English: New</extracomment>
      <translation>Nouvelles</translation>
    </message>
    <message>
      <source>@Modifies</source>
      <extracomment>English: Modified</extracomment>
      <translation>Modifiés</translation>
    </message>
    <message>
      <source>@Modifiees</source>
      <extracomment>English: Modified</extracomment>
      <translation>Modifiées</translation>
    </message>
    <message>
      <source>@NonModifies</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Non modifiés</translation>
    </message>
    <message>
      <source>@NonModifiees</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Non modifiées</translation>
    </message>
    <message>
      <source>@Errors</source>
      <extracomment>English: Errors</extracomment>
      <translation>Erreurs</translation>
    </message>
    <message>
      <source>@Connected</source>
      <extracomment>English: Connected</extracomment>
      <translation>Connecté</translation>
    </message>
    <message>
      <source>@Dialing</source>
      <extracomment>English: Dialing...</extracomment>
      <translation>Numérotation...</translation>
    </message>
    <message>
      <source>@NotConnected</source>
      <extracomment>English: Not connected</extracomment>
      <translation>Non connecté</translation>
    </message>
    <message>
      <source>@NoEntry</source>
      <extracomment>English: No entry selected in directory</extracomment>
      <translation>Aucune entrée sélectionnée dans l'annuaire</translation>
    </message>
    <message>
      <source>@HangedUp</source>
      <extracomment>English: Hung up</extracomment>
      <translation>Raccroché</translation>
    </message>
    <message>
      <source>@LastConnection</source>
      <extracomment>English: Last connection:</extracomment>
      <translation>Dernière connexion :</translation>
    </message>
    <message>
      <source>@ConnectionOver</source>
      <extracomment>English: Connection is over</extracomment>
      <translation>La connexion est terminée</translation>
    </message>
    <message>
      <source>@LastConnectDuration</source>
      <extracomment>English: Duration of last connection: %d minutes</extracomment>
      <translation>Durée de la dernière connexion : %d minutes</translation>
    </message>
    <message>
      <source>@Running</source>
      <extracomment>English: Running</extracomment>
      <translation>En cours</translation>
    </message>
    <message>
      <source>@InformationSent</source>
      <extracomment>English: Data sent</extracomment>
      <translation>Données envoyées</translation>
    </message>
    <message>
      <source>@Error</source>
      <extracomment>English: Error</extracomment>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>@NotModified</source>
      <extracomment>English: Document hasn't been modified</extracomment>
      <translation>Le document n'a pas été modifié</translation>
    </message>
    <message>
      <source>@ContinueDownloadFrom</source>
      <extracomment>English: Continue download from %s</extracomment>
      <translation>Reprise du téléchargement à partir de %s</translation>
    </message>
    <message>
      <source>@PerhapsModified</source>
      <extracomment>English: Document was maybe modified, downloading</extracomment>
      <translation>Le document a peut-être été modifié, téléchargement</translation>
    </message>
    <message>
      <source>@NotOnDisk</source>
      <extracomment>English: Document not yet downloaded, downloading</extracomment>
      <translation>Document pas encore téléchargé, téléchargement</translation>
    </message>
    <message>
      <source>@PartiallyDownloaded</source>
      <extracomment>English: The document is already partially loaded, continue</extracomment>
      <translation>Le document est déjà partiellement chargé, reprise</translation>
    </message>
    <message>
      <source>@TooMuchRedir</source>
      <extracomment>English: Too many redirections, cancel download</extracomment>
      <translation>Trop de redirections, téléchargement annulé</translation>
    </message>
    <message>
      <source>@Incomplete</source>
      <extracomment>English: Incomplete download</extracomment>
      <translation>Téléchargement incomplet</translation>
    </message>
    <message>
      <source>@Different</source>
      <extracomment>English: Downloaded document is different from the old one</extracomment>
      <translation>Le document téléchargé est différent de l'ancien</translation>
    </message>
    <message>
      <source>@NearlyIdentical</source>
      <extracomment>English: Dowloaded document is nearly identical to the old one</extracomment>
      <translation>Le document téléchargé est presque identique à l'ancien</translation>
    </message>
    <message>
      <source>@Identical</source>
      <extracomment>English: Downloaded document is identical to the old one</extracomment>
      <translation>Le document téléchargé est identique à l'ancien</translation>
    </message>
    <message>
      <source>@CannotWriteFile</source>
      <extracomment>English: The downloaded data cannot be written to %s: %s</extracomment>
      <translation>Les données téléchargées ne peuvent pas être écrites dans %s : %s</translation>
    </message>
    <message>
      <source>@BadAddress</source>
      <extracomment>English: The address holds a line break or a NUL and is not requested</extracomment>
      <translation>L'adresse contient un saut de ligne ou un NUL et n'est pas demandée</translation>
    </message>
    <message>
      <source>@NotAvailableOffLine</source>
      <extracomment>English: Not available offline</extracomment>
      <translation>Non disponible hors ligne</translation>
    </message>
    <message>
      <source>@CantFindFreePortForHtml</source>
      <extracomment>English: Quillop did not find a free port between %d and %d for its internal work.
The display of some HTML pages using Java could be incomplete.
Error message: %s</extracomment>
      <translation>Quillop n'a pas trouvé de port libre entre %d et %d pour son fonctionnement interne.
L'affichage de certaines pages HTML utilisant Java pourrait être incomplet.
Message d'erreur : %s</translation>
    </message>
    <message>
      <source>@PortOccupe</source>
      <extracomment>English: The port %d is in use.
Message : %s
Quillop can't reply to other applications there</extracomment>
      <translation>Le port %d est utilisé.
Message : %s
Quillop ne peut pas y répondre aux autres applications</translation>
    </message>
    <message>
      <source>@ColName</source>
      <extracomment>English: Name</extracomment>
      <translation>Nom</translation>
    </message>
    <message>
      <source>@ColType</source>
      <extracomment>English: Type</extracomment>
      <translation>Type</translation>
    </message>
    <message>
      <source>@ColModified</source>
      <extracomment>English: Modified</extracomment>
      <translation>Modifié</translation>
    </message>
    <message>
      <source>@ColToVerify</source>
      <extracomment>English: Verify</extracomment>
      <translation>À vérifier</translation>
    </message>
    <message>
      <source>@ColVerified</source>
      <extracomment>English: Verified</extracomment>
      <translation>Vérifié</translation>
    </message>
    <message>
      <source>@ColSize</source>
      <extracomment>English: Size</extracomment>
      <translation>Taille</translation>
    </message>
    <message>
      <source>@ColURL</source>
      <extracomment>English: Address</extracomment>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>@ColState</source>
      <extracomment>English: State</extracomment>
      <translation>État</translation>
    </message>
    <message>
      <source>@Occurrences</source>
      <extracomment>English: Occurrences</extracomment>
      <translation>Occurrences</translation>
    </message>
    <message>
      <source>@Welcome</source>
      <extracomment>English: Welcome</extracomment>
      <translation>Bienvenue</translation>
    </message>
    <message>
      <source>@Oui</source>
      <extracomment>English: Yes</extracomment>
      <translation>Oui</translation>
    </message>
    <message>
      <source>@Non</source>
      <extracomment>English: No</extracomment>
      <translation>Non</translation>
    </message>
    <message>
      <source>@Once</source>
      <extracomment>English: Once</extracomment>
      <translation>Une fois</translation>
    </message>
    <message>
      <source>@LastUsedBy</source>
      <extracomment>English: Last used by</extracomment>
      <translation>Dernière utilisation par</translation>
    </message>
    <message>
      <source>@NDaysAgo</source>
      <extracomment>English: %s ago</extracomment>
      <translation>Il y a %s</translation>
    </message>
    <message>
      <source>@NDaysPrevious</source>
      <extracomment>English: Previous %s before</extracomment>
      <translation>Précédent, %s avant</translation>
    </message>
    <message>
      <source>@DateIn</source>
      <extracomment>English: In %s</extracomment>
      <translation>Dans %s</translation>
    </message>
    <message>
      <source>@ManualHintRefresh</source>
      <extracomment>English: The document is checked when you ask for "Refresh"</extracomment>
      <translation>Le document est vérifié quand vous demandez « Actualiser »</translation>
    </message>
    <message>
      <source>@Inactivated</source>
      <extracomment>English: Deactivated</extracomment>
      <translation>Désactivé</translation>
    </message>
    <message>
      <source>@NotReadNoRefresh</source>
      <extracomment>English: No refreshment as long as not read</extracomment>
      <translation>Pas d'actualisation tant que non lu</translation>
    </message>
    <message>
      <source>@More</source>
      <extracomment>English: more</extracomment>
      <translation>plus</translation>
    </message>
    <message>
      <source>@Less</source>
      <extracomment>English: less</extracomment>
      <translation>moins</translation>
    </message>
    <message>
      <source>@AgentNameCantChange</source>
      <extracomment>English: An agent name can't change while downloading,
stop them first.</extracomment>
      <translation>Le nom d'un agent ne peut pas changer pendant un téléchargement,
arrêtez d'abord les téléchargements.</translation>
    </message>
    <message>
      <source>@NouvelleAdresse</source>
      <extracomment>English: New address</extracomment>
      <translation>Nouvelle adresse</translation>
    </message>
    <message>
      <source>@SaveAs</source>
      <extracomment>English: Save as...</extracomment>
      <translation>Enregistrer sous...</translation>
    </message>
    <message>
      <source>@SaveAsFilter</source>
      <extracomment>English: Html files|*.htm,*.html,*.shtml|Text files|*.txt,*.doc|Image files|*.gif,*.jpg,*.jpeg,*.png|All types|*.*</extracomment>
      <translation>Fichiers Html|*.htm,*.html,*.shtml|Fichiers texte|*.txt,*.doc|Fichiers image|*.gif,*.jpg,*.jpeg,*.png|Tous les types|*.*</translation>
    </message>
    <message>
      <source>@AskOpenIncomplete</source>
      <extracomment>English: The element you intend to open is incomplete.
Do you wish to show the partially downloaded file ?</extracomment>
      <translation>L'élément que vous voulez ouvrir est incomplet.
Voulez-vous afficher le fichier partiellement téléchargé ?</translation>
    </message>
    <message>
      <source>@CantOpenPostRequest</source>
      <extracomment>English: This page is a post request, the external browser can't open it</extracomment>
      <translation>Cette page est une requête POST, le navigateur externe ne peut pas l'ouvrir</translation>
    </message>
    <message>
      <source>@Proprietes</source>
      <extracomment>English: Properties</extracomment>
      <translation>Propriétés</translation>
    </message>
    <message>
      <source>@ProprietesGroupees</source>
      <extracomment>English: Grouped properties: %d elements selected</extracomment>
      <translation>Propriétés groupées : %d éléments sélectionnés</translation>
    </message>
    <message>
      <source>@AskSlideShow</source>
      <extracomment>English: This process makes it possible, for example, to make an automatic presentation of sites.
The pages will process until you press the escape key.</extracomment>
      <translation>Ce traitement permet par exemple de faire une présentation automatique de sites.
Les pages défileront jusqu'à ce que vous appuyiez sur la touche Échap.</translation>
    </message>
    <message>
      <source>@OnlyIfActive</source>
      <extracomment>English: only if active</extracomment>
      <translation>seulement si actif</translation>
    </message>
    <message>
      <source>@AlarmIf</source>
      <extracomment>English: Alarm if</extracomment>
      <translation>Alarme si</translation>
    </message>
    <message>
      <source>@AskCopyExecute</source>
      <extracomment>English: The file is copied into %s
in order to run it there.
Remember to erase the file afterwards.</extracomment>
      <translation>Le fichier est copié dans %s
pour y être exécuté.
Pensez à effacer le fichier ensuite.</translation>
    </message>
    <message>
      <source>@ComparedTo</source>
      <extracomment>English: Compared to</extracomment>
      <translation>Comparé à</translation>
    </message>
    <message>
      <source>@PopupDeleteSelectedVersion</source>
      <extracomment>English: Delete selected version</extracomment>
      <translation>Supprimer la version sélectionnée</translation>
    </message>
    <message>
      <source>@ElemDownloadBegin</source>
      <extracomment>English: Downloading started %s ago
 %d%% done</extracomment>
      <translation>Téléchargement commencé il y a %s
 %d%% effectués</translation>
    </message>
    <message>
      <source>@InBL</source>
      <extracomment>English: Document in black list</extracomment>
      <translation>Document dans la liste noire</translation>
    </message>
    <message>
      <source>@DayTip</source>
      <extracomment>English: Tip of the day</extracomment>
      <translation>Astuce du jour</translation>
    </message>
    <message>
      <source>@NextTip</source>
      <extracomment>English: Next tip</extracomment>
      <translation>Astuce suivante</translation>
    </message>
    <message>
      <source>@Stats</source>
      <extracomment>English: Statistics</extracomment>
      <translation>Statistiques</translation>
    </message>
    <message>
      <source>@News</source>
      <extracomment>English: The News</extracomment>
      <translation>Les actualités</translation>
    </message>
    <message>
      <source>@HomeWelcome</source>
      <extracomment>English: Quillop home</extracomment>
      <translation>Accueil de Quillop</translation>
    </message>
    <message>
      <source>@NumberOfFiles</source>
      <extracomment>English: Number of files</extracomment>
      <translation>Nombre de fichiers</translation>
    </message>
    <message>
      <source>@DetailNumberOfFiles</source>
      <extracomment>English: %d documents and&lt;br&gt;%d attached files</extracomment>
      <translation>%d documents et&lt;br&gt;%d fichiers attachés</translation>
    </message>
    <message>
      <source>@Object</source>
      <extracomment>English: object</extracomment>
      <translation>objet</translation>
    </message>
    <message>
      <source>@Objects</source>
      <extracomment>English: objects</extracomment>
      <translation>objets</translation>
    </message>
    <message>
      <source>@ObjectsSelected</source>
      <extracomment>English: selected objects</extracomment>
      <translation>objets sélectionnés</translation>
    </message>
    <message>
      <source>@Title</source>
      <extracomment>English: Document data</extracomment>
      <translation>Données du document</translation>
    </message>
    <message>
      <source>@Properties</source>
      <extracomment>English: Properties</extracomment>
      <translation>Propriétés</translation>
    </message>
    <message>
      <source>@State</source>
      <extracomment>English: State</extracomment>
      <translation>État</translation>
    </message>
    <message>
      <source>@Links</source>
      <extracomment>English: Links</extracomment>
      <translation>Liens</translation>
    </message>
    <message>
      <source>@Comm</source>
      <extracomment>English: Communication</extracomment>
      <translation>Communication</translation>
    </message>
    <message>
      <source>@DocName</source>
      <extracomment>English: Document name</extracomment>
      <translation>Nom du document</translation>
    </message>
    <message>
      <source>@Notes</source>
      <extracomment>English: Notes</extracomment>
      <translation>Notes</translation>
    </message>
    <message>
      <source>@Type</source>
      <extracomment>English: Type</extracomment>
      <translation>Type</translation>
    </message>
    <message>
      <source>@Status</source>
      <extracomment>English: Status</extracomment>
      <translation>Statut</translation>
    </message>
    <message>
      <source>@Refresh</source>
      <extracomment>English: Refresh</extracomment>
      <translation>Actualisation</translation>
    </message>
    <message>
      <source>@Alarm</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Alarme</translation>
    </message>
    <message>
      <source>@Never</source>
      <extracomment>English: Never</extracomment>
      <translation>Jamais</translation>
    </message>
    <message>
      <source>@NextChange</source>
      <extracomment>English: On next change</extracomment>
      <translation>Au prochain changement</translation>
    </message>
    <message>
      <source>@EachChange</source>
      <extracomment>English: On each change</extracomment>
      <translation>À chaque changement</translation>
    </message>
    <message>
      <source>@ThenEach</source>
      <extracomment>English: after modification, then every</extracomment>
      <translation>après modification, puis à intervalles de</translation>
    </message>
    <message>
      <source>@Download</source>
      <extracomment>English: Use</extracomment>
      <translation>Utiliser</translation>
    </message>
    <message>
      <source>@Pictures</source>
      <extracomment>English: Pictures</extracomment>
      <translation>Images</translation>
    </message>
    <message>
      <source>@Cookies</source>
      <extracomment>English: Cookies</extracomment>
      <translation>Cookies</translation>
    </message>
    <message>
      <source>@Scripts</source>
      <extracomment>English: Scripts</extracomment>
      <translation>Scripts</translation>
    </message>
    <message>
      <source>@Java</source>
      <extracomment>English: Java</extracomment>
      <translation>Java</translation>
    </message>
    <message>
      <source>@ActiveX</source>
      <extracomment>English: ActiveX</extracomment>
      <translation>ActiveX</translation>
    </message>
    <message>
      <source>@AllowPopups</source>
      <extracomment>English: Allow popups</extracomment>
      <translation>Autoriser les popups</translation>
    </message>
    <message>
      <source>@PreviousVer</source>
      <extracomment>English: Old versions to keep</extracomment>
      <translation>Anciennes versions à conserver</translation>
    </message>
    <message>
      <source>@Depth</source>
      <extracomment>English: Depth</extracomment>
      <translation>Profondeur</translation>
    </message>
    <message>
      <source>@Follow</source>
      <extracomment>English: Follow</extracomment>
      <translation>Suivre</translation>
    </message>
    <message>
      <source>@But</source>
      <extracomment>English: But</extracomment>
      <translation>Sauf</translation>
    </message>
    <message>
      <source>@LastModified</source>
      <extracomment>English: Modified on</extracomment>
      <translation>Modifié le</translation>
    </message>
    <message>
      <source>@LastDownload</source>
      <extracomment>English: Downloaded on</extracomment>
      <translation>Téléchargé le</translation>
    </message>
    <message>
      <source>@LastVerified</source>
      <extracomment>English: Verified on</extracomment>
      <translation>Vérifié le</translation>
    </message>
    <message>
      <source>@NextVerify</source>
      <extracomment>English: Next verify on</extracomment>
      <translation>Prochaine vérification le</translation>
    </message>
    <message>
      <source>@Size</source>
      <extracomment>English: Size</extracomment>
      <translation>Taille</translation>
    </message>
    <message>
      <source>@OldVer</source>
      <extracomment>English: Old versions</extracomment>
      <translation>Anciennes versions</translation>
    </message>
    <message>
      <source>@Frames</source>
      <extracomment>English: Frames and redirections</extracomment>
      <translation>Cadres et redirections</translation>
    </message>
    <message>
      <source>@Address</source>
      <extracomment>English: Address</extracomment>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>@Advanced</source>
      <extracomment>English: Advanced</extracomment>
      <translation>Avancé</translation>
    </message>
    <message>
      <source>@Hide</source>
      <extracomment>English: Hide</extracomment>
      <translation>Masquer</translation>
    </message>
    <message>
      <source>@Show</source>
      <extracomment>English: Show</extracomment>
      <translation>Afficher</translation>
    </message>
    <message>
      <source>@IgnoreSmallChanges</source>
      <extracomment>English: Ignore numerical changes</extracomment>
      <translation>Ignorer les changements numériques</translation>
    </message>
    <message>
      <source>@Grouped</source>
      <extracomment>English: Grouped</extracomment>
      <translation>Groupé</translation>
    </message>
    <message>
      <source>@Submit</source>
      <extracomment>English: Accept changes</extracomment>
      <translation>Valider les modifications</translation>
    </message>
    <message>
      <source>@Cancel</source>
      <extracomment>English: Cancel</extracomment>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>@Periodic</source>
      <extracomment>English: Periodic</extracomment>
      <translation>Périodique</translation>
    </message>
    <message>
      <source>@RedirectedTo</source>
      <extracomment>English: Redirected to</extracomment>
      <translation>Redirigé vers</translation>
    </message>
    <message>
      <source>@Incomplet</source>
      <extracomment>English: Incomplete</extracomment>
      <translation>Incomplet</translation>
    </message>
    <message>
      <source>@PreviouslyModified</source>
      <extracomment>English: Previously modified on</extracomment>
      <translation>Modifié auparavant le</translation>
    </message>
    <message>
      <source>@PreviouslyVerified</source>
      <extracomment>English: Previously verified on</extracomment>
      <translation>Vérifié auparavant le</translation>
    </message>
    <message>
      <source>@From</source>
      <extracomment>English: From</extracomment>
      <translation>Depuis</translation>
    </message>
    <message>
      <source>@Charges</source>
      <extracomment>English: downloaded</extracomment>
      <translation>téléchargé</translation>
    </message>
    <message>
      <source>@TailleInconnue</source>
      <extracomment>English: Unknown size</extracomment>
      <translation>Taille inconnue</translation>
    </message>
    <message>
      <source>@DansBlackList</source>
      <extracomment>English: In black list</extracomment>
      <translation>Dans la liste noire</translation>
    </message>
    <message>
      <source>@Information</source>
      <extracomment>English: Information</extracomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>@FieldNotManaged</source>
      <extracomment>English: Field %s not managed</extracomment>
      <translation>Champ %s non géré</translation>
    </message>
    <message>
      <source>@Vignettes</source>
      <extracomment>English: Vignettes</extracomment>
      <translation>Vignettes</translation>
    </message>
    <message>
      <source>@FromPage</source>
      <extracomment>English: From the page</extracomment>
      <translation>De la page</translation>
    </message>
    <message>
      <source>@FromSite</source>
      <extracomment>English: From the site</extracomment>
      <translation>Du site</translation>
    </message>
    <message>
      <source>@FromServer</source>
      <extracomment>English: From the server</extracomment>
      <translation>Du serveur</translation>
    </message>
    <message>
      <source>@FromAgent</source>
      <extracomment>English: From the agent</extracomment>
      <translation>De l'agent</translation>
    </message>
    <message>
      <source>@FromOpenedAgents</source>
      <extracomment>English: From opened agents</extracomment>
      <translation>Des agents ouverts</translation>
    </message>
    <message>
      <source>@All</source>
      <extracomment>English: All</extracomment>
      <translation>Tous</translation>
    </message>
    <message>
      <source>@Vide</source>
      <extracomment>English: empty</extracomment>
      <translation>vide</translation>
    </message>
    <message>
      <source>@Link</source>
      <extracomment>English: Link</extracomment>
      <translation>Lien</translation>
    </message>
    <message>
      <source>@FileModified</source>
      <extracomment>English: The file has been modified, downloading</extracomment>
      <translation>Le fichier a été modifié, téléchargement</translation>
    </message>
    <message>
      <source>@FolderChanged</source>
      <extracomment>English: Folder's content has changed</extracomment>
      <translation>Le contenu du dossier a changé</translation>
    </message>
    <message>
      <source>@FolderNotChanged</source>
      <extracomment>English: Folder's content has not changed</extracomment>
      <translation>Le contenu du dossier n'a pas changé</translation>
    </message>
    <message>
      <source>@EmptyFolder</source>
      <extracomment>English: Folder is empty, or file is missing</extracomment>
      <translation>Le dossier est vide, ou le fichier est manquant</translation>
    </message>
    <message>
      <source>@DownloadFinished</source>
      <extracomment>English: Download finished</extracomment>
      <translation>Téléchargement terminé</translation>
    </message>
    <message>
      <source>@DownloadAborted</source>
      <extracomment>English: Download aborted</extracomment>
      <translation>Téléchargement interrompu</translation>
    </message>
    <message>
      <source>@FileHasHost</source>
      <extracomment>English: A local address with a host name (a share of another machine) has no meaning here</extracomment>
      <translation>Une adresse locale avec un nom d'hôte (un partage d'une autre machine) n'a pas de sens ici</translation>
    </message>
    <message>
      <source>@UnsafeAddress</source>
      <extracomment>English: The address holds a line break or a null character</extracomment>
      <translation>L'adresse contient un saut de ligne ou un caractère nul</translation>
    </message>
    <message>
      <source>@SearchFound01Time</source>
      <extracomment>English: "%s" found %d time</extracomment>
      <translation>« %s » trouvé %d fois</translation>
    </message>
    <message>
      <source>@SearchFoundNTimes</source>
      <extracomment>English: "%s" found %d times</extracomment>
      <translation>« %s » trouvé %d fois</translation>
    </message>
    <message>
      <source>@SearchNotFound</source>
      <extracomment>English: "%s" not found</extracomment>
      <translation>« %s » introuvable</translation>
    </message>
    <message>
      <source>@SearchCancelled</source>
      <extracomment>English: "%s" found, search cancelled</extracomment>
      <translation>« %s » trouvé, recherche annulée</translation>
    </message>
    <message>
      <source>@Resultats</source>
      <extracomment>English: Results</extracomment>
      <translation>Résultats</translation>
    </message>
    <message>
      <source>@RechercheDe</source>
      <extracomment>English: Search of</extracomment>
      <translation>Recherche de</translation>
    </message>
    <message>
      <source>@SearchOccurrencesFound</source>
      <extracomment>English: Occurrences: %d</extracomment>
      <translation>Occurrences : %d</translation>
    </message>
    <message>
      <source>@NNewWords</source>
      <extracomment>English: %d new words in the last update</extracomment>
      <translation>%d nouveaux mots lors de la dernière mise à jour</translation>
    </message>
    <message>
      <source>@SearchOf</source>
      <extracomment>English: Search of</extracomment>
      <translation>Recherche de</translation>
    </message>
    <message>
      <source>@InCode</source>
      <extracomment>English: (in code)</extracomment>
      <translation>(dans le code)</translation>
    </message>
    <message>
      <source>@In</source>
      <extracomment>English: in</extracomment>
      <translation>dans</translation>
    </message>
    <message>
      <source>@Pages</source>
      <extracomment>English: pages</extracomment>
      <translation>pages</translation>
    </message>
    <message>
      <source>@Titles</source>
      <extracomment>English: titles</extracomment>
      <translation>titres</translation>
    </message>
    <message>
      <source>@Addresses</source>
      <extracomment>English: addresses</extracomment>
      <translation>adresses</translation>
    </message>
    <message>
      <source>@Counting</source>
      <extracomment>English: by counting the occurrences</extracomment>
      <translation>en comptant les occurrences</translation>
    </message>
    <message>
      <source>@NotCounting</source>
      <extracomment>English: without counting the occurrences</extracomment>
      <translation>sans compter les occurrences</translation>
    </message>
    <message>
      <source>@Element</source>
      <extracomment>English: element</extracomment>
      <translation>élément</translation>
    </message>
    <message>
      <source>@Elements</source>
      <extracomment>English: elements</extracomment>
      <translation>éléments</translation>
    </message>
    <message>
      <source>@Suspend</source>
      <extracomment>English: Suspend</extracomment>
      <translation>Suspendre</translation>
    </message>
    <message>
      <source>@Continue</source>
      <extracomment>English: Continue</extracomment>
      <translation>Continuer</translation>
    </message>
    <message>
      <source>@PleaseStopDownloads</source>
      <extracomment>English: Please finish the current downloads before packing.</extracomment>
      <translation>Veuillez terminer les téléchargements en cours avant le compactage.</translation>
    </message>
    <message>
      <source>@ConfirmPack</source>
      <extracomment>English: You are about to compact the database.
This operation removes the images, scripts etc which are no longer useful,
and empties the recycle bin.</extracomment>
      <translation>Vous allez compacter la base.
Cette opération supprime les images, scripts, etc. devenus inutiles,
et vide la corbeille.</translation>
    </message>
    <message>
      <source>@PackingDB</source>
      <extracomment>English: Packing of the database</extracomment>
      <translation>Compactage de la base</translation>
    </message>
    <message>
      <source>@DeletingUnusedAttachedFiles</source>
      <extracomment>English: Deletion of unused attached files</extracomment>
      <translation>Suppression des fichiers attachés inutilisés</translation>
    </message>
    <message>
      <source>@Agent</source>
      <extracomment>English: Agent</extracomment>
      <translation>Agent</translation>
    </message>
    <message>
      <source>@TooMuchFilesInDir</source>
      <extracomment>English: The agent %s has %d documents</extracomment>
      <translation>L'agent %s contient %d documents</translation>
    </message>
    <message>
      <source>@TooMuchImgsInDir</source>
      <extracomment>English: The agent %s has %d attached files</extracomment>
      <translation>L'agent %s contient %d fichiers attachés</translation>
    </message>
    <message>
      <source>@TooMuchFilesEnd</source>
      <extracomment>English: These folders are on a FAT file system, which holds at most 32768 files in a folder and slows down well before. Move these agents to a disk with another file system (ext4, NTFS...) or split them into several agents.</extracomment>
      <translation>Ces dossiers se trouvent sur un système de fichiers FAT, qui contient au plus 32768 fichiers par dossier et ralentit bien avant. Déplacez ces agents vers un disque ayant un autre système de fichiers (ext4, NTFS...) ou répartissez-les en plusieurs agents.</translation>
    </message>
    <message>
      <source>@CleaningTrash</source>
      <extracomment>English: Emptying recycle bin</extracomment>
      <translation>Vidage de la corbeille</translation>
    </message>
    <message>
      <source>@CleaningImg</source>
      <extracomment>English: Deleting useless attached files</extracomment>
      <translation>Suppression des fichiers attachés inutiles</translation>
    </message>
    <message>
      <source>@MainDocuments</source>
      <extracomment>English: Main documents</extracomment>
      <translation>Documents principaux</translation>
    </message>
    <message>
      <source>@AttachedFiles</source>
      <extracomment>English: Attached files</extracomment>
      <translation>Fichiers attachés</translation>
    </message>
    <message>
      <source>@AskRebuildStructure</source>
      <extracomment>English: This operation will reproduce the structure of the server starting with the selected page,
by moving the pages of the same site found in all of the agents.
If these pages contain pages of other sites, they will be moved too.
To return to the preceeding structure, you will have replace the elements manually.
Do you want to carry out the reorganization? </extracomment>
      <translation>Cette opération va reproduire la structure du serveur à partir de la page sélectionnée,
en déplaçant les pages du même site trouvées dans tous les agents.
Si ces pages contiennent des pages d'autres sites, elles seront aussi déplacées.
Pour revenir à la structure précédente, vous devrez replacer les éléments manuellement.
Voulez-vous effectuer la réorganisation ? </translation>
    </message>
    <message>
      <source>@AbortCurrentOperation</source>
      <extracomment>English: Are you sure you want to abort
the current operation?</extracomment>
      <translation>Voulez-vous vraiment interrompre
l'opération en cours ?</translation>
    </message>
    <message>
      <source>@PackCancelled</source>
      <extracomment>English: Packing was stopped; the store is as it was before the copy.</extracomment>
      <translation>Le compactage a été arrêté ; la base est telle qu'elle était avant la copie.</translation>
    </message>
    <message>
      <source>@AskRestore</source>
      <extracomment>English: Do you want to restore the selected elements?
They will be placed in %s</extracomment>
      <translation>Voulez-vous restaurer les éléments sélectionnés ?
Ils seront placés dans %s</translation>
    </message>
    <message>
      <source>@AlertTrash</source>
      <extracomment>English: The recycle bin is emptied when packing</extracomment>
      <translation>La corbeille est vidée lors du compactage</translation>
    </message>
    <message>
      <source>@SaveZip</source>
      <extracomment>English: Save data to an archive</extracomment>
      <translation>Enregistrer les données dans une archive</translation>
    </message>
    <message>
      <source>@LoadZip</source>
      <extracomment>English: Import data from an archive</extracomment>
      <translation>Importer des données depuis une archive</translation>
    </message>
    <message>
      <source>@LoadZipFilter</source>
      <extracomment>English: Qlz files|*.qlz</extracomment>
      <translation>Fichiers Qlz|*.qlz</translation>
    </message>
    <message>
      <source>@NumOfElements</source>
      <extracomment>English: %d elements</extracomment>
      <translation>%d éléments</translation>
    </message>
    <message>
      <source>@NewerElements</source>
      <extracomment>English: %d new</extracomment>
      <translation>%d nouveaux</translation>
    </message>
    <message>
      <source>@NumOfAttached</source>
      <extracomment>English: %d attached</extracomment>
      <translation>%d attachés</translation>
    </message>
    <message>
      <source>@NewerAttached</source>
      <extracomment>English: %d newer attached</extracomment>
      <translation>%d attachés plus récents</translation>
    </message>
    <message>
      <source>@Importing</source>
      <extracomment>English: Importing %s</extracomment>
      <translation>Importation de %s</translation>
    </message>
    <message>
      <source>@Uncompressing</source>
      <extracomment>English: Uncompressing</extracomment>
      <translation>Décompression</translation>
    </message>
    <message>
      <source>@ImportedOn</source>
      <extracomment>English: Imported on %s</extracomment>
      <translation>Importé le %s</translation>
    </message>
    <message>
      <source>@ImportingAttached</source>
      <extracomment>English: Importing attached file %s</extracomment>
      <translation>Importation du fichier attaché %s</translation>
    </message>
    <message>
      <source>@Exporting</source>
      <extracomment>English: Exporting...Preparing the documents list...</extracomment>
      <translation>Exportation... Préparation de la liste des documents...</translation>
    </message>
    <message>
      <source>@ExportingAttached</source>
      <extracomment>English: Exporting attached files...</extracomment>
      <translation>Exportation des fichiers attachés...</translation>
    </message>
    <message>
      <source>@FileNofM</source>
      <extracomment>English: File %1d of %2d</extracomment>
      <translation>Fichier %1d sur %2d</translation>
    </message>
    <message>
      <source>@ZippingData</source>
      <extracomment>English: Exporting...Zipping the data...</extracomment>
      <translation>Exportation... Compression des données...</translation>
    </message>
    <message>
      <source>@NumberOfFilesToExport</source>
      <extracomment>English: Number of file to export: %d</extracomment>
      <translation>Nombre de fichiers à exporter : %d</translation>
    </message>
    <message>
      <source>@EstimatedSize</source>
      <extracomment>English: Estimated size: %s</extracomment>
      <translation>Taille estimée : %s</translation>
    </message>
    <message>
      <source>@AbortExport</source>
      <extracomment>English: Do you want to abort the running operation?</extracomment>
      <translation>Voulez-vous interrompre l'opération en cours ?</translation>
    </message>
    <message>
      <source>@NDocumentToExport</source>
      <extracomment>English: %d documents to be exported, and their attached files</extracomment>
      <translation>%d documents à exporter, avec leurs fichiers attachés</translation>
    </message>
    <message>
      <source>@WarningBigIndex</source>
      <extracomment>English: Warning: an index containing too many links will be slow to open</extracomment>
      <translation>Attention : un index contenant trop de liens sera lent à ouvrir</translation>
    </message>
    <message>
      <source>@InterrompreExport</source>
      <extracomment>English: Do you want to abort the export in progress?</extracomment>
      <translation>Voulez-vous interrompre l'exportation en cours ?</translation>
    </message>
    <message>
      <source>@AlertImportFRXFromFerrix</source>
      <extracomment>English: Maybe you're trying to import an agent of a version of Ferrix installed on another computer.
First you must fix the agents *.frx files, which are present in the Ferrix folder
(they are text files, use a text editor) so that they show a valid path for Quillop.</extracomment>
      <translation>Vous essayez peut-être d'importer un agent d'une version de Ferrix installée sur un autre ordinateur.
Vous devez d'abord corriger les fichiers *.frx des agents, présents dans le dossier de Ferrix
(ce sont des fichiers texte, utilisez un éditeur de texte) pour qu'ils indiquent un chemin valide pour Quillop.</translation>
    </message>
    <message>
      <source>@NDocumentsImportes</source>
      <extracomment>English: %d documents and %d images imported</extracomment>
      <translation>%d documents et %d images importés</translation>
    </message>
    <message>
      <source>@ImportFromFerrix</source>
      <extracomment>English: Importing agents from Ferrix</extracomment>
      <translation>Importation d'agents depuis Ferrix</translation>
    </message>
    <message>
      <source>@AskImportFavorites</source>
      <extracomment>English: Do you want to proceed with the import of your favorites?
Note: to find a document in Quillop quickly,
enter the beginning of its URL or its name in the address bar.</extracomment>
      <translation>Voulez-vous lancer l'importation de vos favoris ?
Remarque : pour trouver rapidement un document dans Quillop,
saisissez le début de son adresse ou son nom dans la barre d'adresse.</translation>
    </message>
    <message>
      <source>@FavSImportAdded</source>
      <extracomment>English: %d addresses imported</extracomment>
      <translation>%d adresses importées</translation>
    </message>
    <message>
      <source>@FavImportAdded</source>
      <extracomment>English: %d address imported</extracomment>
      <translation>%d adresse importée</translation>
    </message>
    <message>
      <source>@FavSImportIgnored</source>
      <extracomment>English: %d addresses ignored</extracomment>
      <translation>%d adresses ignorées</translation>
    </message>
    <message>
      <source>@FavImportIgnored</source>
      <extracomment>English: %d address ignored</extracomment>
      <translation>%d adresse ignorée</translation>
    </message>
    <message>
      <source>@IEFavorites</source>
      <extracomment>English: Favorites</extracomment>
      <translation>Favoris</translation>
    </message>
    <message>
      <source>@CetteAdresseExisteDeja</source>
      <extracomment>English: This address already exists</extracomment>
      <translation>Cette adresse existe déjà</translation>
    </message>
    <message>
      <source>@AlertConditionalAlarm</source>
      <extracomment>English: A conditional alarm has been defined.
The options "Only if read" or "manual" refresh mode must not be checked
in order to allow the alarm to trigger when needed</extracomment>
      <translation>Une alarme conditionnelle a été définie.
L'option « Seulement si lu » ou le mode d'actualisation « manuel » ne doivent pas être cochés
pour que l'alarme puisse se déclencher quand il le faut</translation>
    </message>
    <message>
      <source>@AnalyzeSelection</source>
      <extracomment>English: Analyze selected page</extracomment>
      <translation>Analyser la page sélectionnée</translation>
    </message>
    <message>
      <source>@AnalyzeSelections</source>
      <extracomment>English: Analyze selected pages</extracomment>
      <translation>Analyser les pages sélectionnées</translation>
    </message>
    <message>
      <source>@SelectionParametersDifferents</source>
      <extracomment>English: The selected elements have parameters of different domains.
If you specify paths to %s, they will be
applied to all the selected elements.</extracomment>
      <translation>Les éléments sélectionnés ont des paramètres de domaines différents.
Si vous indiquez des chemins à %s, ils seront
appliqués à tous les éléments sélectionnés.</translation>
    </message>
    <message>
      <source>@Include</source>
      <extracomment>English: include</extracomment>
      <translation>inclure</translation>
    </message>
    <message>
      <source>@Exclude</source>
      <extracomment>English: exclude</extracomment>
      <translation>exclure</translation>
    </message>
    <message>
      <source>@Ok</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@Informations</source>
      <extracomment>English: Information</extracomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>@AlertSitePassword</source>
      <extracomment>English: Careful. There are the identifiers that this site gave you.
Don't enter any personal identifier!</extracomment>
      <translation>Attention. Ce sont les identifiants que ce site vous a donnés.
N'entrez aucun identifiant personnel !</translation>
    </message>
    <message>
      <source>@AlertNotOnSamePort</source>
      <extracomment>English: Quillop cannot access the internet using the port on which it is itself a server.
Correct the port by using the connection tab in Preferences.</extracomment>
      <translation>Quillop ne peut pas accéder à Internet par le port sur lequel il est lui-même serveur.
Corrigez le port dans l'onglet Connexion des Préférences.</translation>
    </message>
    <message>
      <source>@AddressNotGiven</source>
      <extracomment>English: You have not supplied any address</extracomment>
      <translation>Vous n'avez indiqué aucune adresse</translation>
    </message>
    <message>
      <source>@AgentWithSameName</source>
      <extracomment>English: An agent with this name already exists</extracomment>
      <translation>Un agent portant ce nom existe déjà</translation>
    </message>
    <message>
      <source>@NotEmptyForNewAgent</source>
      <extracomment>English: This directory already exists and is not empty.
You cannot use it for a new agent.</extracomment>
      <translation>Ce dossier existe déjà et n'est pas vide.
Vous ne pouvez pas l'utiliser pour un nouvel agent.</translation>
    </message>
    <message>
      <source>@AddressRedundant</source>
      <extracomment>English: The address that you selected is superfluous:
an address in the list already excluded those starting like this.</extracomment>
      <translation>L'adresse que vous avez choisie est superflue :
une adresse de la liste exclut déjà celles qui commencent ainsi.</translation>
    </message>
    <message>
      <source>@AskDeleteFromBlackList</source>
      <extracomment>English: Do you want to delete the selected addresses
from the black list?</extracomment>
      <translation>Voulez-vous supprimer les adresses sélectionnées
de la liste noire ?</translation>
    </message>
    <message>
      <source>@OfDifferentSites</source>
      <extracomment>English: The URLs selected belong to different sites</extracomment>
      <translation>Les adresses sélectionnées appartiennent à des sites différents</translation>
    </message>
    <message>
      <source>@NoCorrespondingDocument</source>
      <extracomment>English: No corresponding documents</extracomment>
      <translation>Aucun document correspondant</translation>
    </message>
    <message>
      <source>@OneCorrespondingDocument</source>
      <extracomment>English: 1 corresponding document</extracomment>
      <translation>1 document correspondant</translation>
    </message>
    <message>
      <source>@NCorrespondingDocuments</source>
      <extracomment>English: corresponding documents</extracomment>
      <translation>documents correspondants</translation>
    </message>
    <message>
      <source>@NoCorrespondingAttached</source>
      <extracomment>English: No corresponding attached files</extracomment>
      <translation>Aucun fichier attaché correspondant</translation>
    </message>
    <message>
      <source>@OneCorrespondingAttached</source>
      <extracomment>English: 1 corresponding attached file</extracomment>
      <translation>1 fichier attaché correspondant</translation>
    </message>
    <message>
      <source>@NCorrespondingAttached</source>
      <extracomment>English: corresponding attached files</extracomment>
      <translation>fichiers attachés correspondants</translation>
    </message>
    <message>
      <source>@AddressesListed</source>
      <extracomment>English: addresses listed</extracomment>
      <translation>adresses listées</translation>
    </message>
    <message>
      <source>@AddressesSelected</source>
      <extracomment>English: addresses selected</extracomment>
      <translation>adresses sélectionnées</translation>
    </message>
    <message>
      <source>@AskNeedToCompact</source>
      <translation>La structure de la base de données a changé depuis la version 5.5.
Quillop doit compacter la base de données pour la mettre à jour.
Par sécurité, sauvegardez aussi vous-même vos données,
même si Quillop conserve la base de données avant chaque compactage.
Les versions antérieures à la 5.5 n'acceptent pas la nouvelle structure :
n'utilisez pas une ancienne version avec la nouvelle base.

Compacter et mettre à jour la structure de la base de données ?</translation>
    </message>
    <message>
      <source>@PortAlert</source>
      <translation>Quillop ne peut pas être serveur sur le port qu'il utilise pour se connecter à Internet. Corrigez le port dans l'onglet Connexion des Préférences.</translation>
    </message>
    <message>
      <source>@PortInUse</source>
      <translation>Le port %d est utilisé, choisissez-en un autre</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Qlz files (*.qlz)</source>
      <translation>Fichiers Qlz (*.qlz)</translation>
    </message>
    <message>
      <source>Configuration - Stage %1 of 2</source>
      <translation>Configuration - Étape %1 sur 2</translation>
    </message>
    <message>
      <source>This system has no dial-up layer that Quillop can drive: Quillop downloads through the connection the system has, whatever it is, and never dials or hangs up a connection.</source>
      <translation>Ce système n'a pas de couche d'accès à distance que Quillop puisse piloter : Quillop télécharge par la connexion dont dispose le système, quelle qu'elle soit, et n'établit ni ne coupe jamais de connexion.</translation>
    </message>
    <message>
      <source>minutes</source>
      <translation>minutes</translation>
    </message>
    <message>
      <source>hours</source>
      <translation>heures</translation>
    </message>
    <message>
      <source>days</source>
      <translation>jours</translation>
    </message>
    <message>
      <source>months</source>
      <translation>mois</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeWindow</name>
    <message>
      <source>Exchange or backup your data</source>
      <translation>Échanger ou sauvegarder vos données</translation>
    </message>
    <message>
      <source>Under compressed format</source>
      <translation>Au format compressé</translation>
    </message>
    <message>
      <source>Export the selection</source>
      <translation>Exporter la sélection</translation>
    </message>
    <message>
      <source>Export the whole database</source>
      <translation>Exporter toute la base</translation>
    </message>
    <message>
      <source>Export attached files</source>
      <translation>Exporter les fichiers attachés</translation>
    </message>
    <message>
      <source>Export only the parameters</source>
      <translation>Exporter seulement les paramètres</translation>
    </message>
    <message>
      <source>Export also the downloaded files</source>
      <translation>Exporter aussi les fichiers téléchargés</translation>
    </message>
    <message>
      <source>Only those that are no more available online</source>
      <translation>Seulement ceux qui ne sont plus disponibles en ligne</translation>
    </message>
    <message>
      <source>Also previous versions</source>
      <translation>Aussi les versions précédentes</translation>
    </message>
    <message>
      <source>Ignore files larger than</source>
      <translation>Ignorer les fichiers de plus de</translation>
    </message>
    <message>
      <source> KB</source>
      <translation> Ko</translation>
    </message>
    <message>
      <source>Hide passwords</source>
      <translation>Masquer les mots de passe</translation>
    </message>
    <message>
      <source>Archive</source>
      <translation>Archive</translation>
    </message>
    <message>
      <source> MB</source>
      <translation> Mo</translation>
    </message>
    <message>
      <source>Size of the volumes</source>
      <translation>Taille des volumes</translation>
    </message>
    <message>
      <source>Compression (fastest to maximum)</source>
      <translation>Compression (de la plus rapide à la maximale)</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exporter</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Tout sélectionner</translation>
    </message>
    <message>
      <source>Select none</source>
      <translation>Ne rien sélectionner</translation>
    </message>
    <message>
      <source>Import also the black list</source>
      <translation>Importer aussi la liste noire</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importer</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files written to %4</source>
      <translation>%1 éléments, %2 fichiers attachés et %3 fichiers écrits dans %4</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files imported</source>
      <translation>%1 éléments, %2 fichiers attachés et %3 fichiers importés</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n fichier laissé de côté : plus grand que la limite des documents ou que la place sur le disque</numerusform>
        <numerusform>%n fichiers laissés de côté : plus grands que la limite des documents ou que la place sur le disque</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n élément mal formé laissé de côté</numerusform>
        <numerusform>%n éléments mal formés laissés de côté</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n adresse locale importée inactive : activez-la pour la vérifier à nouveau</numerusform>
        <numerusform>%n adresses locales importées inactives : activez-les pour les vérifier à nouveau</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::HtmlExportDialog</name>
    <message>
      <source>Export of a group of documents</source>
      <translation>Exportation d'un groupe de documents</translation>
    </message>
    <message>
      <source>To view without using Quillop</source>
      <translation>Pour consulter sans Quillop</translation>
    </message>
    <message>
      <source>Only html and text documents</source>
      <translation>Seulement les documents html et texte</translation>
    </message>
    <message>
      <source>Keep the exported pages intact</source>
      <translation>Conserver les pages exportées intactes</translation>
    </message>
    <message>
      <source>Limit the names of files to 31 characters</source>
      <translation>Limiter les noms de fichiers à 31 caractères</translation>
    </message>
    <message>
      <source>Create a file listing all exported addresses</source>
      <translation>Créer un fichier listant toutes les adresses exportées</translation>
    </message>
    <message>
      <source>View after export</source>
      <translation>Afficher après l'exportation</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Dossier</translation>
    </message>
    <message>
      <source>Where to export the selection?</source>
      <translation>Où exporter la sélection ?</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exporter</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ImportAgentsDialog</name>
    <message>
      <source>Import agents</source>
      <translation>Importer des agents</translation>
    </message>
    <message>
      <source>From Ferrix or Nettrapper</source>
      <translation>Depuis Ferrix ou Nettrapper</translation>
    </message>
    <message>
      <source>Folder of the agents:</source>
      <translation>Dossier des agents :</translation>
    </message>
    <message>
      <source>Import selected agents in:</source>
      <translation>Importer les agents sélectionnés dans :</translation>
    </message>
    <message>
      <source>Agents to import:</source>
      <translation>Agents à importer :</translation>
    </message>
    <message>
      <source>Agents already imported:</source>
      <translation>Agents déjà importés :</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importer</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AgentAssistantDialog</name>
    <message>
      <source>Create an agent</source>
      <translation>Créer un agent</translation>
    </message>
    <message>
      <source>A new agent</source>
      <translation>Un nouvel agent</translation>
    </message>
    <message>
      <source>Give this agent a name:</source>
      <translation>Donnez un nom à cet agent :</translation>
    </message>
    <message>
      <source>Where its files go</source>
      <translation>Emplacement de ses fichiers</translation>
    </message>
    <message>
      <source>Indicate the path where the contents of the agent will be saved:</source>
      <translation>Indiquez le chemin où le contenu de l'agent sera enregistré :</translation>
    </message>
    <message>
      <source>Folder for the agent's documents</source>
      <translation>Dossier des documents de l'agent</translation>
    </message>
    <message>
      <source>How should its addresses be checked?</source>
      <translation>Comment ses adresses doivent-elles être vérifiées ?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Seulement si lu</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AssistantFrame</name>
    <message>
      <source>&lt;  Previous</source>
      <translation>&lt;  Précédent</translation>
    </message>
    <message>
      <source>Next  &gt;</source>
      <translation>Suivant  &gt;</translation>
    </message>
    <message>
      <source>Finish</source>
      <translation>Terminer</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ChooseConnectionDialog</name>
    <message>
      <source>Choose connection</source>
      <translation>Choisir la connexion</translation>
    </message>
    <message>
      <source>Which connection should Quillop use?</source>
      <translation>Quelle connexion Quillop doit-il utiliser ?</translation>
    </message>
    <message>
      <source>When you are not already online?</source>
      <translation>Quand vous n'êtes pas déjà en ligne ?</translation>
    </message>
    <message>
      <source>When you start downloading, if no connection is activated,
Quillop can connect itself.</source>
      <translation>Quand vous lancez un téléchargement, si aucune connexion n'est active,
Quillop peut se connecter lui-même.</translation>
    </message>
    <message>
      <source>And as you have several entries in the connection directory,
Quillop needs to know which one to use.</source>
      <translation>Et comme vous avez plusieurs entrées dans l'annuaire des connexions,
Quillop doit savoir laquelle utiliser.</translation>
    </message>
    <message>
      <source>Select the connection that Quillop must use:</source>
      <translation>Choisissez la connexion que Quillop doit utiliser :</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Demande de confirmation</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Oui</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConnectionAssistantDialog</name>
    <message>
      <source>How are you connected to the Internet?</source>
      <translation>Comment êtes-vous connecté à Internet ?</translation>
    </message>
    <message>
      <source>Connection by classic modem on telephone line</source>
      <translation>Connexion par modem classique sur ligne téléphonique</translation>
    </message>
    <message>
      <source>Connection by local network, cable, DSL...</source>
      <translation>Connexion par réseau local, câble, ADSL...</translation>
    </message>
    <message>
      <source>Do you use a proxy server?</source>
      <translation>Utilisez-vous un serveur proxy ?</translation>
    </message>
    <message>
      <source>Yes I want to use a proxy server</source>
      <translation>Oui, je veux utiliser un serveur proxy</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Configurer</translation>
    </message>
    <message>
      <source>No I don't use any proxy server</source>
      <translation>Non, je n'utilise pas de serveur proxy</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::DomainsDialog</name>
    <message>
      <source>Domains</source>
      <translation>Domaines</translation>
    </message>
    <message>
      <source>Indicate which links Quillop must follow and download automatically</source>
      <translation>Indiquez les liens que Quillop doit suivre et télécharger automatiquement</translation>
    </message>
    <message>
      <source>This choice has no influence on already followed and downloaded links</source>
      <translation>Ce choix n'a pas d'influence sur les liens déjà suivis et téléchargés</translation>
    </message>
    <message>
      <source>You can use masks * (replaces any number of characters) and ? (replaces 1 character)</source>
      <translation>Vous pouvez utiliser les masques * (remplace un nombre quelconque de caractères) et ? (remplace 1 caractère)</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Les liens à suivre contiennent</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Les liens à exclure contiennent</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Ajouter</translation>
    </message>
    <message>
      <source>Replace</source>
      <translation>Remplacer</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Supprimer</translation>
    </message>
    <message>
      <source>All links accepted (except black list)</source>
      <translation>Tous les liens acceptés (sauf liste noire)</translation>
    </message>
    <message>
      <source>No excluded link (except black list)</source>
      <translation>Aucun lien exclu (sauf liste noire)</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ElementPropertiesDialog</name>
    <message>
      <source>Properties</source>
      <translation>Propriétés</translation>
    </message>
    <message>
      <source>Customize all of your pages and sites</source>
      <translation>Personnalisez toutes vos pages et sites</translation>
    </message>
    <message>
      <source>Only modified options are applied to the selected documents</source>
      <translation>Seules les options modifiées sont appliquées aux documents sélectionnés</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Actif</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Identifiant</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Mot de passe</translation>
    </message>
    <message>
      <source>Download images</source>
      <translation>Télécharger les images</translation>
    </message>
    <message>
      <source>Manage cookies</source>
      <translation>Gérer les cookies</translation>
    </message>
    <message>
      <source>Scripts</source>
      <translation>Scripts</translation>
    </message>
    <message>
      <source>Java</source>
      <translation>Java</translation>
    </message>
    <message>
      <source>ActiveX</source>
      <translation>ActiveX</translation>
    </message>
    <message>
      <source>Videos</source>
      <translation>Vidéos</translation>
    </message>
    <message>
      <source>Sounds</source>
      <translation>Sons</translation>
    </message>
    <message>
      <source>Allow popup windows</source>
      <translation>Autoriser les fenêtres popup</translation>
    </message>
    <message>
      <source>Print as soon as modified</source>
      <translation>Imprimer dès qu'il est modifié</translation>
    </message>
    <message>
      <source>Number of old versions to be kept</source>
      <translation>Nombre d'anciennes versions à conserver</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Paramètres</translation>
    </message>
    <message>
      <source>Only if page is modified</source>
      <translation>Seulement si la page est modifiée</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Seulement si lu</translation>
    </message>
    <message>
      <source>Ignore numerical changes</source>
      <translation>Ignorer les changements numériques</translation>
    </message>
    <message>
      <source>Date of next verification</source>
      <translation>Date de la prochaine vérification</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Inchangé</translation>
    </message>
    <message>
      <source>As soon as possible</source>
      <translation>Dès que possible</translation>
    </message>
    <message>
      <source>Not for the moment</source>
      <translation>Pas pour le moment</translation>
    </message>
    <message>
      <source>Specified:</source>
      <translation>Précisée :</translation>
    </message>
    <message>
      <source>Refreshment</source>
      <translation>Actualisation</translation>
    </message>
    <message>
      <source>Alarm if updated:</source>
      <translation>Alarme en cas de mise à jour :</translation>
    </message>
    <message>
      <source>Next time</source>
      <translation>La prochaine fois</translation>
    </message>
    <message>
      <source>Every time</source>
      <translation>Chaque fois</translation>
    </message>
    <message>
      <source>Alarm if at least</source>
      <translation>Alarme si au moins</translation>
    </message>
    <message>
      <source>words change</source>
      <translation>mots changent</translation>
    </message>
    <message>
      <source>Trigger alarm if enough new words</source>
      <translation>Alarme si assez de nouveaux mots</translation>
    </message>
    <message>
      <source>Expressions that must be present</source>
      <translation>Expressions qui doivent être présentes</translation>
    </message>
    <message>
      <source>Expressions that must miss</source>
      <translation>Expressions qui doivent être absentes</translation>
    </message>
    <message>
      <source>Expressions possibly present</source>
      <translation>Expressions éventuellement présentes</translation>
    </message>
    <message>
      <source>More than</source>
      <translation>Plus de</translation>
    </message>
    <message>
      <source>Exactly</source>
      <translation>Exactement</translation>
    </message>
    <message>
      <source>Less than</source>
      <translation>Moins de</translation>
    </message>
    <message>
      <source>times</source>
      <translation>fois</translation>
    </message>
    <message>
      <source>Alarm if inaccessible</source>
      <translation>Alarme si inaccessible</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Alarmes</translation>
    </message>
    <message>
      <source>Depth of capture</source>
      <translation>Profondeur de capture</translation>
    </message>
    <message>
      <source>This page only</source>
      <translation>Cette page seulement</translation>
    </message>
    <message>
      <source>All the links in this page</source>
      <translation>Tous les liens de cette page</translation>
    </message>
    <message>
      <source>The whole site</source>
      <translation>Le site entier</translation>
    </message>
    <message>
      <source>Customized</source>
      <translation>Personnalisée</translation>
    </message>
    <message>
      <source>Domains</source>
      <translation>Domaines</translation>
    </message>
    <message>
      <source>Stay in the folder</source>
      <translation>Rester dans le dossier</translation>
    </message>
    <message>
      <source>Stay on the site</source>
      <translation>Rester sur le site</translation>
    </message>
    <message>
      <source>Follow all links</source>
      <translation>Suivre tous les liens</translation>
    </message>
    <message>
      <source>Advanced &gt;&gt;</source>
      <translation>Avancé &gt;&gt;</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Les liens à suivre contiennent</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Les liens à exclure contiennent</translation>
    </message>
    <message>
      <source>File types</source>
      <translation>Types de fichiers</translation>
    </message>
    <message>
      <source>Exclude</source>
      <translation>Exclure</translation>
    </message>
    <message>
      <source>Only include</source>
      <translation>Inclure seulement</translation>
    </message>
    <message>
      <source>Video</source>
      <translation>Vidéo</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>Archives</source>
      <translation>Archives</translation>
    </message>
    <message>
      <source>Programs</source>
      <translation>Programmes</translation>
    </message>
    <message>
      <source>Html and texts</source>
      <translation>Html et textes</translation>
    </message>
    <message>
      <source>Warning, if this box is checked,
some file addresses which do not end the same as the specified extensions
will not be automatically downloaded.</source>
      <translation>Attention, si cette case est cochée,
certaines adresses de fichiers qui ne se terminent pas par les extensions indiquées
ne seront pas téléchargées automatiquement.</translation>
    </message>
    <message>
      <source>Documents created in this one inherit its parameters</source>
      <translation>Les documents créés dans celui-ci héritent de ses paramètres</translation>
    </message>
    <message>
      <source>Capture</source>
      <translation>Capture</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Effacer</translation>
    </message>
    <message>
      <source>Edit the notes of all the selected elements</source>
      <translation>Modifier les notes de tous les éléments sélectionnés</translation>
    </message>
    <message>
      <source>Be careful, this will erase any particular note
you could have entered before.</source>
      <translation>Attention, cela effacera toute note particulière
que vous auriez saisie auparavant.</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Apply to contents</source>
      <translation>Appliquer au contenu</translation>
    </message>
    <message>
      <source>Apply all the element's properties to all its contents.

To change only particular parameters of a group of documents
without modifying the others, use grouped properties.</source>
      <translation>Appliquer toutes les propriétés de l'élément à tout son contenu.

Pour ne modifier que certains paramètres d'un groupe de documents
sans changer les autres, utilisez les propriétés groupées.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::FrequencyEditor</name>
    <message>
      <source>Automatic</source>
      <translation>Automatique</translation>
    </message>
    <message>
      <source>Periodic:</source>
      <translation>Périodique :</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Manuel</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Inchangé</translation>
    </message>
    <message>
      <source>after modification, then each</source>
      <translation>après modification, puis à intervalles de</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::PreferencesDialog</name>
    <message>
      <source>Preferences</source>
      <translation>Préférences</translation>
    </message>
    <message>
      <source>Customize Quillop's behavior</source>
      <translation>Personnalisez le comportement de Quillop</translation>
    </message>
    <message>
      <source>Standard modem, RAS</source>
      <translation>Modem standard, RAS</translation>
    </message>
    <message>
      <source>Cable, DSL, network, AOL</source>
      <translation>Câble, ADSL, réseau, AOL</translation>
    </message>
    <message>
      <source>Show progress</source>
      <translation>Afficher la progression</translation>
    </message>
    <message>
      <source>Show animation</source>
      <translation>Afficher l'animation</translation>
    </message>
    <message>
      <source>Number of simultaneous downloads</source>
      <translation>Nombre de téléchargements simultanés</translation>
    </message>
    <message>
      <source>Use a proxy or firewall server</source>
      <translation>Utiliser un serveur proxy ou pare-feu</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Configurer</translation>
    </message>
    <message>
      <source>New faster display method</source>
      <translation>Nouvelle méthode d'affichage plus rapide</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Connexion</translation>
    </message>
    <message>
      <source>Colour background in</source>
      <translation>Colorer le fond en</translation>
    </message>
    <message>
      <source>and text in</source>
      <translation>et le texte en</translation>
    </message>
    <message>
      <source>Minimal number of consecutive visible characters in order to consider that the same text has been found.</source>
      <translation>Nombre minimal de caractères visibles consécutifs pour considérer que le même texte a été trouvé.</translation>
    </message>
    <message>
      <source>Default</source>
      <translation>Par défaut</translation>
    </message>
    <message>
      <source>Highlighting</source>
      <translation>Surlignage</translation>
    </message>
    <message>
      <source>Choose the port on which Quillop must answer the applications: </source>
      <translation>Choisissez le port sur lequel Quillop doit répondre aux applications : </translation>
    </message>
    <message>
      <source>Listen on the addresses</source>
      <translation>Écouter sur les adresses</translation>
    </message>
    <message>
      <source>Answer the networks</source>
      <translation>Répondre aux réseaux</translation>
    </message>
    <message>
      <source>Highlight anything new in the external browsers</source>
      <translation>Surligner les nouveautés dans les navigateurs externes</translation>
    </message>
    <message>
      <source>Or with the address 127.0.0.1 if the application is carried out on this computer</source>
      <translation>Ou avec l'adresse 127.0.0.1 si l'application s'exécute sur cet ordinateur</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Serveur</translation>
    </message>
    <message>
      <source>Consider a document read after (seconds)</source>
      <translation>Considérer un document comme lu après (secondes)</translation>
    </message>
    <message>
      <source>Reduce to icon in the taskbar</source>
      <translation>Réduire en icône dans la barre des tâches</translation>
    </message>
    <message>
      <source>External browser</source>
      <translation>Navigateur externe</translation>
    </message>
    <message>
      <source>Select the external browser</source>
      <translation>Choisir le navigateur externe</translation>
    </message>
    <message>
      <source>External text editor</source>
      <translation>Éditeur de texte externe</translation>
    </message>
    <message>
      <source>Select the external editor</source>
      <translation>Choisir l'éditeur externe</translation>
    </message>
    <message>
      <source>Alarm sound</source>
      <translation>Son d'alarme</translation>
    </message>
    <message>
      <source>Select the alarm sound</source>
      <translation>Choisir le son d'alarme</translation>
    </message>
    <message>
      <source>Demand all confirmations</source>
      <translation>Demander toutes les confirmations</translation>
    </message>
    <message>
      <source>Miscellaneous</source>
      <translation>Divers</translation>
    </message>
    <message>
      <source>Automatic</source>
      <translation>Automatique</translation>
    </message>
    <message>
      <source>Systematic</source>
      <translation>Systématique</translation>
    </message>
    <message>
      <source>How to refresh the attached files when their pages are refreshed systematically?</source>
      <translation>Comment actualiser les fichiers attachés lorsque leurs pages sont actualisées systématiquement ?</translation>
    </message>
    <message>
      <source>Default delay for periodic refreshments (hours)</source>
      <translation>Délai par défaut des actualisations périodiques (heures)</translation>
    </message>
    <message>
      <source>Maximum delay between 2 automatic refreshments (days)</source>
      <translation>Délai maximal entre 2 actualisations automatiques (jours)</translation>
    </message>
    <message>
      <source>Ignore changes to the html code, compare the text only</source>
      <translation>Ignorer les changements du code html, comparer seulement le texte</translation>
    </message>
    <message>
      <source>Documents</source>
      <translation>Documents</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Fichiers attachés</translation>
    </message>
    <message>
      <source>Outgoing communication</source>
      <translation>Communication sortante</translation>
    </message>
    <message>
      <source>Save communication's details</source>
      <translation>Enregistrer le détail des communications</translation>
    </message>
    <message>
      <source>Hide Quillop from servers</source>
      <translation>Masquer Quillop aux serveurs</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancé</translation>
    </message>
    <message>
      <source>Other computers of the network will reach the stored pages through this port. Go on?</source>
      <translation>Les autres ordinateurs du réseau accéderont aux pages stockées par ce port. Continuer ?</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ProxyDialog</name>
    <message>
      <source>Proxy</source>
      <translation>Proxy</translation>
    </message>
    <message>
      <source>Detailed parameters</source>
      <translation>Paramètres détaillés</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Identifiant</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Mot de passe</translation>
    </message>
    <message>
      <source>Use the same proxy server for the Http and Ftp protocols</source>
      <translation>Utiliser le même serveur proxy pour les protocoles Http et Ftp</translation>
    </message>
    <message>
      <source>Use</source>
      <translation>Utiliser</translation>
    </message>
    <message>
      <source>Don't use</source>
      <translation>Ne pas utiliser</translation>
    </message>
    <message>
      <source>the proxy for the addresses starting with: </source>
      <translation>le proxy pour les adresses commençant par : </translation>
    </message>
    <message>
      <source>Separate entries with a semicolon (;)</source>
      <translation>Séparez les entrées par un point-virgule (;)</translation>
    </message>
    <message>
      <source>Detect</source>
      <translation>Détecter</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::SiteAssistantDialog</name>
    <message>
      <source>Site capture assistant</source>
      <translation>Assistant de capture de site</translation>
    </message>
    <message>
      <source>Which page or site do you want to capture?</source>
      <translation>Quelle page ou quel site voulez-vous capturer ?</translation>
    </message>
    <message>
      <source>Address (http://, ftp:// or file://):</source>
      <translation>Adresse (http://, ftp:// ou file://) :</translation>
    </message>
    <message>
      <source>And possibly the name of the page or the site:</source>
      <translation>Et éventuellement le nom de la page ou du site :</translation>
    </message>
    <message>
      <source>Show this assistant on each start-up</source>
      <translation>Afficher cet assistant à chaque démarrage</translation>
    </message>
    <message>
      <source>How often should Quillop check it?</source>
      <translation>À quelle fréquence Quillop doit-il le vérifier ?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Seulement si lu</translation>
    </message>
    <message>
      <source>What should be captured?</source>
      <translation>Que faut-il capturer ?</translation>
    </message>
    <message>
      <source>First page only</source>
      <translation>Première page seulement</translation>
    </message>
    <message>
      <source>First page and its linked pages</source>
      <translation>Première page et ses pages liées</translation>
    </message>
    <message>
      <source>Whole site</source>
      <translation>Site entier</translation>
    </message>
    <message>
      <source>Careful</source>
      <translation>Prudence</translation>
    </message>
    <message>
      <source>Do not run the pages' scripts, Java or ActiveX, and do not keep their cookies</source>
      <translation>Ne pas exécuter les scripts, Java ou ActiveX des pages, et ne pas garder leurs cookies</translation>
    </message>
    <message>
      <source>Allow popups</source>
      <translation>Autoriser les popups</translation>
    </message>
    <message>
      <source>Details</source>
      <translation>Détails</translation>
    </message>
    <message>
      <source>Create the address and open its options</source>
      <translation>Créer l'adresse et ouvrir ses options</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::ResultsPanel</name>
    <message>
      <source>Search</source>
      <translation>Recherche</translation>
    </message>
    <message>
      <source>Sort</source>
      <translation>Trier</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Effacer</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::SearchDialog</name>
    <message>
      <source>Search</source>
      <translation>Recherche</translation>
    </message>
    <message>
      <source>Use +, -, * and ? operators</source>
      <translation>Utilisez les opérateurs +, -, * et ?</translation>
    </message>
    <message>
      <source>Remove from history</source>
      <translation>Retirer de l'historique</translation>
    </message>
    <message>
      <source>Clear history</source>
      <translation>Effacer l'historique</translation>
    </message>
    <message>
      <source>Normal search</source>
      <translation>Recherche normale</translation>
    </message>
    <message>
      <source>Search in the code</source>
      <translation>Rechercher dans le code</translation>
    </message>
    <message>
      <source>In</source>
      <translation>Dans</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pages</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Titles</source>
      <translation>Titres</translation>
    </message>
    <message>
      <source>Addresses</source>
      <translation>Adresses</translation>
    </message>
    <message>
      <source>Where</source>
      <translation>Où</translation>
    </message>
    <message>
      <source>In the elements already found</source>
      <translation>Dans les éléments déjà trouvés</translation>
    </message>
    <message>
      <source>In the selected elements at depth</source>
      <translation>Dans les éléments sélectionnés à la profondeur</translation>
    </message>
    <message>
      <source>In the sites of the selected elements</source>
      <translation>Dans les sites des éléments sélectionnés</translation>
    </message>
    <message>
      <source>In all open agents</source>
      <translation>Dans tous les agents ouverts</translation>
    </message>
    <message>
      <source>In all agents</source>
      <translation>Dans tous les agents</translation>
    </message>
    <message>
      <source>Files modified</source>
      <translation>Fichiers modifiés</translation>
    </message>
    <message>
      <source>Maximum</source>
      <translation>Maximum</translation>
    </message>
    <message>
      <source>Minimum</source>
      <translation>Minimum</translation>
    </message>
    <message>
      <source> days</source>
      <translation> jours</translation>
    </message>
    <message>
      <source>ago at most</source>
      <translation>auparavant au plus</translation>
    </message>
    <message>
      <source>ago at least</source>
      <translation>auparavant au moins</translation>
    </message>
    <message>
      <source>Count the number of times each word occurs</source>
      <translation>Compter le nombre d'occurrences de chaque mot</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancé</translation>
    </message>
    <message>
      <source>Simple</source>
      <translation>Simple</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Ajouter une adresse partielle à la liste noire</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop ignorera ces adresses lors des captures</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>Aucun nouveau document ni fichier attaché correspondant aux critères ne sera créé à l'avenir, sauf si vous cliquez volontairement sur un lien.</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Indiquez le début des adresses à exclure</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>La sélection</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Ce site</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Ce serveur</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>Les documents inclus sont les images, feuilles de style, fichiers Javascript, flash etc...</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Supprimer les fichiers attachés</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Voir la liste...</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::AddressBox</name>
    <message>
      <source>Enter part of the name or the address, then hit Enter to go directly to the document.
Use the up and down arrow keys to browse the corresponding addresses or names.</source>
      <translation>Saisissez une partie du nom ou de l'adresse, puis appuyez sur Entrée pour aller directement au document.
Utilisez les flèches haut et bas pour parcourir les adresses ou noms correspondants.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Liste noire</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Supprimer les adresses sélectionnées</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::DownloadsWindow</name>
    <message>
      <source>Downloads</source>
      <translation>Téléchargements</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Ne pas télécharger / interrompre</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>fichiers simultanés </translation>
    </message>
    <message>
      <source>Attached last</source>
      <translation>Fichiers attachés en dernier</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Les documents principaux (ceux de l'arborescence)
sont téléchargés en premier</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Urgents seulement</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Seuls les documents à télécharger « Dès que possible » sont mis à jour</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Temps restant</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>En cours</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Vitesse</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Total</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::MainWindow</name>
    <message>
      <source>Mark as</source>
      <translation>Marquer comme</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Versions</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Arrêté</translation>
    </message>
    <message>
      <source>About Quillop</source>
      <translation>À propos de Quillop</translation>
    </message>
    <message>
      <source>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Captures web sites and watches them change.</source>
      <translation>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Capture des sites web et surveille leurs changements.</translation>
    </message>
    <message>
      <source>Show Quillop</source>
      <translation>Afficher Quillop</translation>
    </message>
    <message>
      <source>There is no table for this language.</source>
      <translation>Il n&apos;y a pas de table pour cette langue.</translation>
    </message>
    <message>
      <source>The language file %1 is damaged: Quillop speaks English.</source>
      <translation>Le fichier de langue %1 est endommagé : Quillop parle anglais.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::SourceWindow</name>
    <message>
      <source>Source: %1</source>
      <translation>Source : %1</translation>
    </message>
    <message>
      <source>Find in the source</source>
      <translation>Rechercher dans la source</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Rechercher le suivant</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Le fichier stocké ne peut pas être lu : %1</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Seuls les %1 premiers Mo du fichier sont affichés.</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Arrêter</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Temps restant : %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::RecycleBinWindow</name>
    <message>
      <source>Recycle bin</source>
      <translation>Corbeille</translation>
    </message>
    <message>
      <source>Recover</source>
      <translation>Récupérer</translation>
    </message>
    <message numerus="yes">
      <source>%n deleted elements</source>
      <translation>
        <numerusform>%n élément supprimé</numerusform>
        <numerusform>%n éléments supprimés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>, %n selected</source>
      <translation>
        <numerusform>, %n sélectionné</numerusform>
        <numerusform>, %n sélectionnés</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::AttachedView</name>
    <message>
      <source>Miniatures</source>
      <translation>Miniatures</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Fichiers attachés</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Commençant par</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ContentView</name>
    <message>
      <source>Lock</source>
      <translation>Verrouiller</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Masquer les dossiers</translation>
    </message>
    <message>
      <source>All content</source>
      <translation>Tout le contenu</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Même niveau</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Arborescence</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Contenu</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Si cette case est cochée, le contenu de la fenêtre ne change pas,
même si vous double-cliquez sur un élément ou en sélectionnez un autre dans l'arborescence</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Permet d'afficher ou non les dossiers dans la liste</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Tous les éléments contenus dans tous les sous-dossiers
de l'élément sélectionné seront affichés</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Actualiser l'affichage</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Rechercher dans la page</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Occurrence précédente dans la page</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Occurrence suivante dans la page</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Agrandir les caractères</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Agrandir les caractères
Fonctionne seulement s'ils n'ont pas une taille fixe</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Réduire les caractères</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Réduire les caractères
Fonctionne seulement s'ils n'ont pas une taille fixe</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Agrandir toute la page</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Rétablir l'échelle à 100%</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Réduire toute la page</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Surligner les nouveautés dans la page</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Navigation libre</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Naviguer sur le web en direct dans cette vue, pour se connecter à un site avant de le capturer</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Suivre les clics</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>Quand ce bouton est enfoncé et que Quillop est connecté,
il retient le dernier lien cliqué et l'affiche dès qu'il est téléchargé
(sauf si vous cliquez sur le fond de la page)</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Document</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Trouvé</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Introuvable</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Non ouvert : %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Accueil de Quillop</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Vue de l'image</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Taille réelle si la place le permet</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Taille réelle</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Taille maximale</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Zoom avant</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Zoom arrière</translation>
    </message>
  </context>
  <context>
    <name>Engine</name>
    <message>
      <source>"%1" cannot be added</source>
      <translation>« %1 » ne peut pas être ajouté</translation>
    </message>
    <message>
      <source>"%1" cannot be used as a file name</source>
      <translation>« %1 » ne peut pas servir de nom de fichier</translation>
    </message>
    <message>
      <source>"%1" cannot name an agent</source>
      <translation>« %1 » ne peut pas servir de nom d'agent</translation>
    </message>
    <message>
      <source>%1 (record %2, copied empty)</source>
      <translation>%1 (enregistrement %2, copié vide)</translation>
    </message>
    <message>
      <source>%1 cannot be read</source>
      <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
      <source>%1 cannot be written</source>
      <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
      <source>%1 goes from 0 to 99</source>
      <translation>%1 va de 0 à 99</translation>
    </message>
    <message>
      <source>%1 is missing</source>
      <translation>%1 est manquant</translation>
    </message>
    <message>
      <source>%1 takes 1 or 0</source>
      <translation>%1 prend 1 ou 0</translation>
    </message>
    <message>
      <source>%1: cannot be written</source>
      <translation>%1 : écriture impossible</translation>
    </message>
    <message>
      <source>%1: no such archive</source>
      <translation>%1 : archive introuvable</translation>
    </message>
    <message>
      <source>%1: not in the archive</source>
      <translation>%1 : absent de l'archive</translation>
    </message>
    <message numerus="yes">
      <source>%1: the file is cut short, %n records lost</source>
      <translation>
        <numerusform>%1 : le fichier est tronqué, %n enregistrement perdu</numerusform>
        <numerusform>%1 : le fichier est tronqué, %n enregistrements perdus</numerusform>
      </translation>
    </message>
    <message>
      <source>%1: the index does not match the table</source>
      <translation>%1 : l'index ne correspond pas à la table</translation>
    </message>
    <message>
      <source>%1: the table was changed by a program that did not close it</source>
      <translation>%1 : la table a été modifiée par un programme qui ne l'a pas fermée</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Actif</translation>
    </message>
    <message>
      <source>Agent</source>
      <translation>Agent</translation>
    </message>
    <message>
      <source>Alarm</source>
      <translation>Alarme</translation>
    </message>
    <message>
      <source>Children</source>
      <translation>Sous-éléments</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Complet</translation>
    </message>
    <message>
      <source>Cookies (accept)</source>
      <translation>Cookies (acceptés)</translation>
    </message>
    <message>
      <source>Depth</source>
      <translation>Profondeur</translation>
    </message>
    <message>
      <source>Error in zip file: %1</source>
      <translation>Erreur dans le fichier zip : %1</translation>
    </message>
    <message>
      <source>Forms</source>
      <translation>Formulaires</translation>
    </message>
    <message>
      <source>Frequency</source>
      <translation>Fréquence</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>New</source>
      <translation>Nouveau</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Old versions</source>
      <translation>Anciennes versions</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Chemin</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Lu</translation>
    </message>
    <message>
      <source>Received cookies</source>
      <translation>Cookies reçus</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Serveur</translation>
    </message>
    <message>
      <source>The next proxy's address is not valid.</source>
      <translation>L'adresse du proxy suivant n'est pas valide.</translation>
    </message>
    <message>
      <source>The server could not be reached.</source>
      <translation>Le serveur n'a pas pu être joint.</translation>
    </message>
    <message>
      <source>The server could not be reached: %1</source>
      <translation>Le serveur n'a pas pu être joint : %1</translation>
    </message>
    <message>
      <source>The server's name is not known.</source>
      <translation>Le nom du serveur est inconnu.</translation>
    </message>
    <message>
      <source>The stored file cannot be read.</source>
      <translation>Le fichier stocké ne peut pas être lu.</translation>
    </message>
    <message>
      <source>This address is the proxy itself.</source>
      <translation>Cette adresse est celle du proxy lui-même.</translation>
    </message>
    <message>
      <source>This proxy does not reach its own machine for other computers.</source>
      <translation>Ce proxy ne donne pas accès à sa propre machine aux autres ordinateurs.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Used by</source>
      <translation>Utilisé par</translation>
    </message>
    <message>
      <source>a black list entry needs more than 8 characters</source>
      <translation>une entrée de la liste noire doit compter plus de 8 caractères</translation>
    </message>
    <message>
      <source>a folder cannot go there</source>
      <translation>un dossier ne peut pas être placé à cet endroit</translation>
    </message>
    <message>
      <source>a folder needs a name</source>
      <translation>un dossier doit avoir un nom</translation>
    </message>
    <message>
      <source>a name cannot be empty</source>
      <translation>un nom ne peut pas être vide</translation>
    </message>
    <message>
      <source>address too long</source>
      <translation>adresse trop longue</translation>
    </message>
    <message>
      <source>already in the store as element %1</source>
      <translation>déjà dans la base en tant qu'élément %1</translation>
    </message>
    <message>
      <source>an address cannot hold a line break or NUL</source>
      <translation>une adresse ne peut contenir ni saut de ligne ni NUL</translation>
    </message>
    <message>
      <source>an agent file is named inside its folder</source>
      <translation>un fichier d'agent se désigne par son nom dans son dossier</translation>
    </message>
    <message>
      <source>an agent needs a folder</source>
      <translation>un agent doit avoir un dossier</translation>
    </message>
    <message>
      <source>an agent needs a name</source>
      <translation>un agent doit avoir un nom</translation>
    </message>
    <message>
      <source>an archive is imported into an agent or a folder</source>
      <translation>une archive s'importe dans un agent ou un dossier</translation>
    </message>
    <message>
      <source>an element cannot go inside itself</source>
      <translation>un élément ne peut pas être placé à l'intérieur de lui-même</translation>
    </message>
    <message>
      <source>an element cannot go there</source>
      <translation>un élément ne peut pas être placé à cet endroit</translation>
    </message>
    <message>
      <source>bad entry</source>
      <translation>entrée incorrecte</translation>
    </message>
    <message>
      <source>bad entry count</source>
      <translation>nombre d'entrées incorrect</translation>
    </message>
    <message>
      <source>bad field %1</source>
      <translation>champ %1 incorrect</translation>
    </message>
    <message>
      <source>bad field list</source>
      <translation>liste de champs incorrecte</translation>
    </message>
    <message>
      <source>bad header size</source>
      <translation>taille d'en-tête incorrecte</translation>
    </message>
    <message>
      <source>bad key count</source>
      <translation>nombre de clés incorrect</translation>
    </message>
    <message>
      <source>bad key width</source>
      <translation>largeur de clé incorrecte</translation>
    </message>
    <message>
      <source>bad memo reference in record %1</source>
      <translation>référence mémo incorrecte dans l'enregistrement %1</translation>
    </message>
    <message>
      <source>black list entry %1 is deleted</source>
      <translation>l'entrée %1 de la liste noire est supprimée</translation>
    </message>
    <message>
      <source>cancelled</source>
      <translation>annulé</translation>
    </message>
    <message>
      <source>cannot create %1</source>
      <translation>impossible de créer %1</translation>
    </message>
    <message>
      <source>cannot create %1 (is the disk full, or the folder read-only?)</source>
      <translation>impossible de créer %1 (le disque est-il plein, ou le dossier en lecture seule ?)</translation>
    </message>
    <message>
      <source>cannot delete %1</source>
      <translation>impossible de supprimer %1</translation>
    </message>
    <message>
      <source>cannot open %1</source>
      <translation>impossible d'ouvrir %1</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>impossible de lire %1</translation>
    </message>
    <message>
      <source>cannot read the size of %1</source>
      <translation>impossible de lire la taille de %1</translation>
    </message>
    <message>
      <source>cannot rename %1</source>
      <translation>impossible de renommer %1</translation>
    </message>
    <message>
      <source>cannot shorten %1</source>
      <translation>impossible de raccourcir %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>impossible d'écrire %1</translation>
    </message>
    <message>
      <source>cannot write %1 to the disk</source>
      <translation>impossible d'écrire %1 sur le disque</translation>
    </message>
    <message>
      <source>changed-words takes a number</source>
      <translation>changed-words prend un nombre</translation>
    </message>
    <message>
      <source>checksum mismatch</source>
      <translation>somme de contrôle incorrecte</translation>
    </message>
    <message>
      <source>damaged memo block %1 in %2</source>
      <translation>bloc mémo %1 endommagé dans %2</translation>
    </message>
    <message>
      <source>damaged memo header: %1</source>
      <translation>en-tête mémo endommagé : %1</translation>
    </message>
    <message>
      <source>depth and versions go up to 99</source>
      <translation>depth et versions vont jusqu'à 99</translation>
    </message>
    <message>
      <source>elements are recovered into an agent, a folder or a document</source>
      <translation>les éléments se récupèrent dans un agent, un dossier ou un document</translation>
    </message>
    <message>
      <source>index file: %1</source>
      <translation>fichier d'index : %1</translation>
    </message>
    <message>
      <source>it cannot go there: its contents would be nested more than 30 levels deep</source>
      <translation>il ne peut pas être placé à cet endroit : son contenu serait imbriqué sur plus de 30 niveaux</translation>
    </message>
    <message>
      <source>memo block %1 outside %2</source>
      <translation>bloc mémo %1 hors de %2</translation>
    </message>
    <message>
      <source>memo cut short in %1</source>
      <translation>mémo tronqué dans %1</translation>
    </message>
    <message>
      <source>next takes asap, postpone, auto or a day count</source>
      <translation>next prend asap, postpone, auto ou un nombre de jours</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>aucun agent %1</translation>
    </message>
    <message>
      <source>no agent to import into</source>
      <translation>aucun agent dans lequel importer</translation>
    </message>
    <message>
      <source>no black list entry %1</source>
      <translation>aucune entrée %1 dans la liste noire</translation>
    </message>
    <message>
      <source>no data folder %1</source>
      <translation>aucun dossier de données %1</translation>
    </message>
    <message>
      <source>no element %1</source>
      <translation>aucun élément %1</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" among the agents</source>
      <translation>aucun élément %1 : rien ne porte le nom « %2 » parmi les agents</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" in %3</source>
      <translation>aucun élément %1 : rien ne porte le nom « %2 » dans %3</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" there</source>
      <translation>aucun élément %1 : rien ne porte le nom « %2 » à cet endroit</translation>
    </message>
    <message>
      <source>no element can be added there: the tree goes at most 30 levels deep</source>
      <translation>aucun élément ne peut être ajouté à cet endroit : l'arborescence compte au plus 30 niveaux</translation>
    </message>
    <message>
      <source>no element given</source>
      <translation>aucun élément indiqué</translation>
    </message>
    <message>
      <source>no folder is available for the data</source>
      <translation>aucun dossier n'est disponible pour les données</translation>
    </message>
    <message>
      <source>no folder to export to</source>
      <translation>aucun dossier vers lequel exporter</translation>
    </message>
    <message>
      <source>no local file</source>
      <translation>aucun fichier local</translation>
    </message>
    <message>
      <source>no port to try</source>
      <translation>aucun port à essayer</translation>
    </message>
    <message>
      <source>no record %1</source>
      <translation>aucun enregistrement %1</translation>
    </message>
    <message>
      <source>no version %1</source>
      <translation>aucune version %1</translation>
    </message>
    <message>
      <source>no working folder in %1</source>
      <translation>aucun dossier de travail dans %1</translation>
    </message>
    <message>
      <source>not a frequency: %1</source>
      <translation>fréquence non valide : %1</translation>
    </message>
    <message>
      <source>not a memo file: %1</source>
      <translation>ce n'est pas un fichier mémo : %1</translation>
    </message>
    <message>
      <source>not a table of this program</source>
      <translation>ce n'est pas une table de ce programme</translation>
    </message>
    <message>
      <source>not an address or network: %1</source>
      <translation>ni une adresse ni un réseau : %1</translation>
    </message>
    <message>
      <source>not an address to listen on: %1</source>
      <translation>adresse d'écoute non valide : %1</translation>
    </message>
    <message>
      <source>not an http, https, ftp or file address: %1</source>
      <translation>ce n'est pas une adresse http, https, ftp ou file : %1</translation>
    </message>
    <message>
      <source>not an index file</source>
      <translation>ce n'est pas un fichier d'index</translation>
    </message>
    <message>
      <source>nothing is selected to export</source>
      <translation>rien n'est sélectionné pour l'exportation</translation>
    </message>
    <message>
      <source>only an address has a url</source>
      <translation>seule une adresse possède une url</translation>
    </message>
    <message>
      <source>only folders and addresses can be moved</source>
      <translation>seuls les dossiers et les adresses peuvent être déplacés</translation>
    </message>
    <message>
      <source>record %1 is cut short</source>
      <translation>l'enregistrement %1 est tronqué</translation>
    </message>
    <message>
      <source>record %1: bad deletion mark</source>
      <translation>enregistrement %1 : marque de suppression incorrecte</translation>
    </message>
    <message>
      <source>record %1: field %2 is not a number</source>
      <translation>enregistrement %1 : le champ %2 n'est pas un nombre</translation>
    </message>
    <message>
      <source>record %1: field %2: %3</source>
      <translation>enregistrement %1 : champ %2 : %3</translation>
    </message>
    <message>
      <source>record number out of range</source>
      <translation>numéro d'enregistrement hors limites</translation>
    </message>
    <message>
      <source>record size does not match the fields</source>
      <translation>la taille d'enregistrement ne correspond pas aux champs</translation>
    </message>
    <message>
      <source>short read</source>
      <translation>lecture incomplète</translation>
    </message>
    <message>
      <source>some store files are missing in %1</source>
      <translation>des fichiers de la base sont manquants dans %1</translation>
    </message>
    <message>
      <source>table cut short: %1</source>
      <translation>table tronquée : %1</translation>
    </message>
    <message>
      <source>table in use by another opening: %1</source>
      <translation>table utilisée par une autre ouverture : %1</translation>
    </message>
    <message>
      <source>table written by another opening: %1</source>
      <translation>table en cours d'écriture par une autre ouverture : %1</translation>
    </message>
    <message>
      <source>tag %1 does not match record %2</source>
      <translation>l'étiquette %1 ne correspond pas à l'enregistrement %2</translation>
    </message>
    <message>
      <source>tag %1 does not match the records</source>
      <translation>l'étiquette %1 ne correspond pas aux enregistrements</translation>
    </message>
    <message>
      <source>text too long to be stored</source>
      <translation>texte trop long pour être stocké</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1</source>
      <translation>l'agent n'a pas pu être renommé en %1</translation>
    </message>
    <message>
      <source>the archive</source>
      <translation>l'archive</translation>
    </message>
    <message>
      <source>the current record cannot be written</source>
      <translation>l'enregistrement courant ne peut pas être écrit</translation>
    </message>
    <message>
      <source>the disk is full: %1</source>
      <translation>le disque est plein : %1</translation>
    </message>
    <message>
      <source>the new agent could not be opened</source>
      <translation>le nouvel agent n'a pas pu être ouvert</translation>
    </message>
    <message>
      <source>the store cannot be changed now</source>
      <translation>la base ne peut pas être modifiée pour le moment</translation>
    </message>
    <message>
      <source>the store in %1 could not be repaired</source>
      <translation>la base de %1 n'a pas pu être réparée</translation>
    </message>
    <message>
      <source>the store is not open</source>
      <translation>la base n'est pas ouverte</translation>
    </message>
    <message>
      <source>the structure is rebuilt below a document</source>
      <translation>la structure se reconstruit sous un document</translation>
    </message>
    <message>
      <source>there is no open agent to add to</source>
      <translation>il n'y a aucun agent ouvert auquel ajouter</translation>
    </message>
    <message>
      <source>too many tags</source>
      <translation>trop d'étiquettes</translation>
    </message>
    <message>
      <source>too short for a table</source>
      <translation>trop court pour une table</translation>
    </message>
    <message>
      <source>trailing bytes</source>
      <translation>octets en trop à la fin</translation>
    </message>
    <message>
      <source>truncated keys</source>
      <translation>clés tronquées</translation>
    </message>
    <message>
      <source>truncated tag header</source>
      <translation>en-tête d'étiquette tronqué</translation>
    </message>
    <message>
      <source>unknown option %1</source>
      <translation>option %1 inconnue</translation>
    </message>
    <message>
      <source>unknown version</source>
      <translation>version inconnue</translation>
    </message>
    <message>
      <source>unusable tag</source>
      <translation>étiquette inutilisable</translation>
    </message>
    <message>
      <source>never</source>
      <translation>jamais</translation>
    </message>
    <message>
      <source>%1 is a file, not a folder</source>
      <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
      <source>%1: larger than %2 bytes once extracted</source>
      <translation>%1 : plus de %2 octets une fois extrait</translation>
    </message>
    <message>
      <source>The folder %1 is not empty: export into a new or an empty folder</source>
      <translation>Le dossier %1 n'est pas vide : exportez dans un dossier nouveau ou vide</translation>
    </message>
    <message>
      <source>The store in %1 has the layout of an older version: it opens once it is converted.</source>
      <translation>La base de %1 a la structure d'une version plus ancienne : elle s'ouvre une fois convertie.</translation>
    </message>
    <message>
      <source>a name or an address is given to one element at a time</source>
      <translation>un nom ou une adresse se donne à un seul élément à la fois</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1: %2</source>
      <translation>l'agent n'a pas pu être renommé en %1 : %2</translation>
    </message>
  </context>
  <context>
    <name>Cli</name>
    <message>
      <source>%1 (already so, or a question about their contents got no answer: use --yes or --no)</source>
      <translation>%1 (déjà le cas, ou une question sur leur contenu est restée sans réponse : utilisez --yes ou --no)</translation>
    </message>
    <message>
      <source>%1 (see %2 --help)</source>
      <translation>%1 (voir %2 --help)</translation>
    </message>
    <message>
      <source>%1 imported into element %2</source>
      <translation>%1 importés dans l'élément %2</translation>
    </message>
    <message>
      <source>%1 received</source>
      <translation>%1 reçus</translation>
    </message>
    <message numerus="yes">
      <source>%1: %n records</source>
      <translation>
        <numerusform>%1 : %n enregistrement</numerusform>
        <numerusform>%1 : %n enregistrements</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n attached files</source>
      <translation>
        <numerusform>%n fichier attaché</numerusform>
        <numerusform>%n fichiers attachés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n documents</source>
      <translation>
        <numerusform>%n document</numerusform>
        <numerusform>%n documents</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements</source>
      <translation>
        <numerusform>%n élément</numerusform>
        <numerusform>%n éléments</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements deleted</source>
      <translation>
        <numerusform>%n élément supprimé</numerusform>
        <numerusform>%n éléments supprimés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked read</source>
      <translation>
        <numerusform>%n élément marqué comme lu</numerusform>
        <numerusform>%n éléments marqués comme lus</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked unread</source>
      <translation>
        <numerusform>%n élément marqué comme non lu</numerusform>
        <numerusform>%n éléments marqués comme non lus</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements refreshed</source>
      <translation>
        <numerusform>%n élément actualisé</numerusform>
        <numerusform>%n éléments actualisés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements switched</source>
      <translation>
        <numerusform>%n élément activé ou désactivé</numerusform>
        <numerusform>%n éléments activés ou désactivés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n files</source>
      <translation>
        <numerusform>%n fichier</numerusform>
        <numerusform>%n fichiers</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n élément mal formé écarté</numerusform>
        <numerusform>%n éléments mal formés écartés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n moved</source>
      <translation>
        <numerusform>%n document déplacé</numerusform>
        <numerusform>%n documents déplacés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n recovered</source>
      <translation>
        <numerusform>%n élément récupéré</numerusform>
        <numerusform>%n éléments récupérés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n tags</source>
      <translation>
        <numerusform>%n étiquette</numerusform>
        <numerusform>%n étiquettes</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>(%n marked deleted)</source>
      <translation>
        <numerusform>(%n marqué comme supprimé)</numerusform>
        <numerusform>(%n marqués comme supprimés)</numerusform>
      </translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as cancel; --yes or --no answer it)</source>
      <translation>(aucun terminal pour répondre : réponse « annuler » retenue ; --yes ou --no y répondent)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as no; --yes or --no answer it)</source>
      <translation>(aucun terminal pour répondre : réponse « non » retenue ; --yes ou --no y répondent)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as yes; --yes or --no answer it)</source>
      <translation>(aucun terminal pour répondre : réponse « oui » retenue ; --yes ou --no y répondent)</translation>
    </message>
    <message>
      <source>--date takes YYYY-MM-DD or a day count</source>
      <translation>--date prend AAAA-MM-JJ ou un nombre de jours</translation>
    </message>
    <message>
      <source>--in takes pages, notes, titles or addresses, not %1</source>
      <translation>--in prend pages, notes, titles ou addresses, pas %1</translation>
    </message>
    <message>
      <source>--scope %1 needs the elements (ID...)</source>
      <translation>--scope %1 demande les éléments (ID...)</translation>
    </message>
    <message>
      <source>--scope takes all, open, elements or sites</source>
      <translation>--scope prend all, open, elements ou sites</translation>
    </message>
    <message>
      <source>A (automatic), B (manual) or a code such as d01d01</source>
      <translation>A (automatique), B (manuelle) ou un code tel que d01d01</translation>
    </message>
    <message>
      <source>A new agent, with its own folders</source>
      <translation>Un nouvel agent, avec ses propres dossiers</translation>
    </message>
    <message>
      <source>A stored document with what is new since an older version marked,
or two files with --files OLD NEW (- : standard input)</source>
      <translation>Un document stocké où sont marquées les nouveautés depuis une version antérieure,
ou deux fichiers avec --files OLD NEW (- : entrée standard)</translation>
    </message>
    <message>
      <source>Add a folder ("A/B" makes B inside A)</source>
      <translation>Ajouter un dossier ("A/B" crée B dans A)</translation>
    </message>
    <message>
      <source>Add an address (or a whole site with --depth)</source>
      <translation>Ajouter une adresse (ou un site entier avec --depth)</translation>
    </message>
    <message>
      <source>Add an archive's elements to the store, under a new folder</source>
      <translation>Ajouter les éléments d'une archive à la base, dans un nouveau dossier</translation>
    </message>
    <message>
      <source>Add favourites: a folder of .url files, or a bookmarks file a browser exported (HTML)</source>
      <translation>Ajouter des favoris : un dossier de fichiers .url, ou un fichier de signets exporté par un navigateur (HTML)</translation>
    </message>
    <message>
      <source>Add the addresses of a file (- : standard input), one a line</source>
      <translation>Ajouter les adresses d'un fichier (- : entrée standard), une par ligne</translation>
    </message>
    <message>
      <source>Added switched off</source>
      <translation>Ajouter l'adresse désactivée</translation>
    </message>
    <message>
      <source>Addresses to listen on (default %1, %2)</source>
      <translation>Adresses d'écoute (par défaut %1, %2)</translation>
    </message>
    <message>
      <source>After the repair, store in %1</source>
      <translation>Après la réparation, base de %1</translation>
    </message>
    <message>
      <source>Agent %1 created as element %2</source>
      <translation>Agent %1 créé en tant qu'élément %2</translation>
    </message>
    <message>
      <source>Agent %1 renamed to %2</source>
      <translation>Agent %1 renommé en %2</translation>
    </message>
    <message>
      <source>Also delete the attached files it covers</source>
      <translation>Supprimer aussi les fichiers attachés concernés</translation>
    </message>
    <message>
      <source>Also the attached files</source>
      <translation>Aussi les fichiers attachés</translation>
    </message>
    <message>
      <source>Also the downloaded files (else only the elements' settings)</source>
      <translation>Aussi les fichiers téléchargés (sinon seulement les paramètres des éléments)</translation>
    </message>
    <message>
      <source>Also the previous versions of the files</source>
      <translation>Aussi les versions précédentes des fichiers</translation>
    </message>
    <message>
      <source>An element ID is its number or its path of names ("Agent/Folder/Page").
Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.
The data folder is --data DIR, else $QUILLOP_DATA, else the program's data
location. --yes and --no answer the questions a command may ask; without
them a question is asked on the terminal, or gets the answer that changes
nothing. Exit status: 0 done, 1 problems found or nothing done, 2 bad input.
"quillop-cli COMMAND --help" tells more of each command.</source>
      <translation>L'ID d'un élément est son numéro ou son chemin de noms ("Agent/Dossier/Page").
Fréquences : A (automatique), B (manuelle) ou un code périodique tel que d01d01.
Le dossier de données est --data DIR, sinon $QUILLOP_DATA, sinon l'emplacement
des données du programme. --yes et --no répondent aux questions d'une commande ;
sans eux, une question est posée sur le terminal ou reçoit la réponse qui ne change
rien. Code de sortie : 0 fait, 1 problèmes ou rien de fait, 2 entrée incorrecte.
"quillop-cli COMMAND --help" en dit plus sur chaque commande.</translation>
    </message>
    <message>
      <source>An element of the agent that takes them (default: the first agent)</source>
      <translation>Un élément de l'agent qui les reçoit (par défaut : le premier agent)</translation>
    </message>
    <message>
      <source>An http, https, ftp or file address</source>
      <translation>Une adresse http, https, ftp ou file</translation>
    </message>
    <message>
      <source>Answer no to every question</source>
      <translation>Répondre non à toutes les questions</translation>
    </message>
    <message>
      <source>Answer yes to every question</source>
      <translation>Répondre oui à toutes les questions</translation>
    </message>
    <message>
      <source>Bring deleted elements back, each alone, under an element</source>
      <translation>Récupérer des éléments supprimés, chacun seul, sous un élément</translation>
    </message>
    <message>
      <source>Check elements again at the next check</source>
      <translation>Vérifier de nouveau des éléments à la prochaine vérification</translation>
    </message>
    <message>
      <source>Check every table, memo and index of the store, and repair what is found:
indexes are built again, damaged records are left out</source>
      <translation>Vérifier chaque table, mémo et index de la base, et réparer ce qui est trouvé :
les index sont reconstruits, les enregistrements endommagés sont écartés</translation>
    </message>
    <message>
      <source>Client networks answered besides this machine (default %1)</source>
      <translation>Réseaux clients auxquels répondre en plus de cette machine (par défaut %1)</translation>
    </message>
    <message>
      <source>Close an agent (its elements wait)</source>
      <translation>Fermer un agent (ses éléments attendent)</translation>
    </message>
    <message>
      <source>Compare the pages' code exactly (case counts; tags and references as written)</source>
      <translation>Comparer exactement le code des pages (casse comprise ; balises et références telles qu'écrites)</translation>
    </message>
    <message>
      <source>Compare two files instead</source>
      <translation>Comparer plutôt deux fichiers</translation>
    </message>
    <message>
      <source>Compression: 1 fastest, 2 normal, 3 maximum (default)</source>
      <translation>Compression : 1 la plus rapide, 2 normale, 3 maximale (par défaut)</translation>
    </message>
    <message>
      <source>Count each word once per element (presence only)</source>
      <translation>Compter chaque mot une fois par élément (présence seulement)</translation>
    </message>
    <message>
      <source>Create the store (tables, indexes, first agent)</source>
      <translation>Créer la base (tables, index, premier agent)</translation>
    </message>
    <message>
      <source>Cut the archive into volumes of this size (MB, default 2048)</source>
      <translation>Découper l'archive en volumes de cette taille (Mo, par défaut 2048)</translation>
    </message>
    <message>
      <source>DAMAGED</source>
      <translation>ENDOMMAGÉ</translation>
    </message>
    <message>
      <source>Delete elements (asks about their contents)</source>
      <translation>Supprimer des éléments (pose la question pour leur contenu)</translation>
    </message>
    <message>
      <source>Delete entries</source>
      <translation>Supprimer des entrées</translation>
    </message>
    <message>
      <source>Delete this version (the later ones are renumbered)</source>
      <translation>Supprimer cette version (les suivantes sont renumérotées)</translation>
    </message>
    <message>
      <source>Display program version information and exit</source>
      <translation>Afficher la version du programme et quitter</translation>
    </message>
    <message>
      <source>Do not store images</source>
      <translation>Ne pas stocker les images</translation>
    </message>
    <message>
      <source>Documents before their attached files</source>
      <translation>Les documents avant leurs fichiers attachés</translation>
    </message>
    <message>
      <source>Download what needs checking, until nothing is left:
  check, check --due  the elements due now, in every open agent
  check --all         every active element of the open agents, attached files
                      included, due or not
  check ID...         these elements now, and what their analysis finds
                      (the sub-documents and files of a site)
Pages are analysed as they come, so a site is captured to its depth.</source>
      <translation>Télécharger ce qui doit être vérifié, jusqu'à ce qu'il ne reste rien :
  check, check --due  les éléments arrivés à échéance, dans chaque agent ouvert
  check --all         tous les éléments actifs des agents ouverts, fichiers
                      attachés compris, arrivés à échéance ou non
  check ID...         ces éléments maintenant, et ce que leur analyse trouve
                      (les sous-documents et fichiers d'un site)
Pages analysées dès leur arrivée : un site est capturé jusqu'à sa profondeur.</translation>
    </message>
    <message>
      <source>Earlier versions kept</source>
      <translation>Anciennes versions à conserver</translation>
    </message>
    <message>
      <source>Elements to check now</source>
      <translation>Éléments à vérifier maintenant</translation>
    </message>
    <message>
      <source>Entry numbers (as listed)</source>
      <translation>Numéros des entrées (tels que listés)</translation>
    </message>
    <message>
      <source>Env</source>
      <translation>Env</translation>
    </message>
    <message>
      <source>Every byte counts</source>
      <translation>Chaque octet compte</translation>
    </message>
    <message>
      <source>Every field of an element</source>
      <translation>Tous les champs d'un élément</translation>
    </message>
    <message>
      <source>Everything, due or not</source>
      <translation>Tout, arrivé à échéance ou non</translation>
    </message>
    <message>
      <source>Excludes</source>
      <translation>Exclut</translation>
    </message>
    <message>
      <source>File names of at most 31 characters</source>
      <translation>Noms de fichiers de 31 caractères au plus</translation>
    </message>
    <message>
      <source>Follow links only to these domains</source>
      <translation>Suivre seulement les liens vers ces domaines</translation>
    </message>
    <message>
      <source>Follow links this many levels deep (0: the page alone)</source>
      <translation>Suivre les liens sur autant de niveaux (0 : la page seule)</translation>
    </message>
    <message>
      <source>Follow only addresses matching these masks</source>
      <translation>Suivre seulement les adresses correspondant à ces masques</translation>
    </message>
    <message>
      <source>INT</source>
      <translation>ENTIER</translation>
    </message>
    <message>
      <source>Import agents of the older program from the folder of their .frx files</source>
      <translation>Importer les agents de l'ancien programme depuis le dossier de leurs fichiers .frx</translation>
    </message>
    <message>
      <source>Its name</source>
      <translation>Son nom</translation>
    </message>
    <message>
      <source>Its name (else made from the address, then its title)</source>
      <translation>Son nom (sinon tiré de l'adresse, puis de son titre)</translation>
    </message>
    <message>
      <source>Its new agent, folder or page</source>
      <translation>Son nouvel agent, dossier ou page</translation>
    </message>
    <message>
      <source>Its new name</source>
      <translation>Son nouveau nom</translation>
    </message>
    <message>
      <source>Keep the pages as stored (links not rewritten)</source>
      <translation>Garder les pages telles que stockées (liens non réécrits)</translation>
    </message>
    <message>
      <source>Keep the user names and passwords of addresses</source>
      <translation>Garder les noms d'utilisateur et mots de passe des adresses</translation>
    </message>
    <message>
      <source>Leave out files larger than this (KB)</source>
      <translation>Ignorer les fichiers de plus de cette taille (Ko)</translation>
    </message>
    <message>
      <source>Levels of contents with --scope elements (default 99)</source>
      <translation>Niveaux de contenu avec --scope elements (par défaut 99)</translation>
    </message>
    <message>
      <source>List, create, rename, open or close agents</source>
      <translation>Lister, créer, renommer, ouvrir ou fermer des agents</translation>
    </message>
    <message>
      <source>Mark documents not read</source>
      <translation>Marquer des documents comme non lus</translation>
    </message>
    <message>
      <source>Mark documents read</source>
      <translation>Marquer des documents comme lus</translation>
    </message>
    <message>
      <source>Move an element (and what it holds) into another</source>
      <translation>Déplacer un élément (et ce qu'il contient) dans un autre</translation>
    </message>
    <message>
      <source>Move the documents of a page's site below it, in folders that follow their addresses</source>
      <translation>Déplacer les documents du site d'une page sous celle-ci, dans des dossiers qui suivent leurs adresses</translation>
    </message>
    <message>
      <source>Needs</source>
      <translation>Nécessite</translation>
    </message>
    <message>
      <source>Never capture addresses beginning so</source>
      <translation>Ne jamais capturer les adresses commençant ainsi</translation>
    </message>
    <message>
      <source>Never follow addresses matching these masks</source>
      <translation>Ne jamais suivre les adresses correspondant à ces masques</translation>
    </message>
    <message>
      <source>Never follow links to these domains</source>
      <translation>Ne jamais suivre les liens vers ces domaines</translation>
    </message>
    <message>
      <source>Never go to the network: what is not stored is not available</source>
      <translation>Ne jamais aller sur le réseau : ce qui n'est pas stocké n'est pas disponible</translation>
    </message>
    <message>
      <source>No %1 listing the exported addresses</source>
      <translation>Pas de %1 listant les adresses exportées</translation>
    </message>
    <message>
      <source>Note: every agent opens at start-up unless %1 is set in %2.</source>
      <translation>Remarque : chaque agent s'ouvre au démarrage, sauf si %1 est défini dans %2.</translation>
    </message>
    <message>
      <source>Numbers and one date do not count</source>
      <translation>Les nombres et une date ne comptent pas</translation>
    </message>
    <message>
      <source>OPTIONS</source>
      <translation>OPTIONS</translation>
    </message>
    <message>
      <source>One line per request on standard error (always on a terminal)</source>
      <translation>Une ligne par requête sur l'erreur standard (toujours sur un terminal)</translation>
    </message>
    <message>
      <source>Only HTML and text documents</source>
      <translation>Seulement les documents HTML et texte</translation>
    </message>
    <message>
      <source>Only documents modified at least D days ago</source>
      <translation>Seulement les documents modifiés il y a au moins D jours</translation>
    </message>
    <message>
      <source>Only documents modified at most D days ago</source>
      <translation>Seulement les documents modifiés il y a au plus D jours</translation>
    </message>
    <message>
      <source>Only documents that have no earlier version</source>
      <translation>Seulement les documents sans version antérieure</translation>
    </message>
    <message>
      <source>Only tell what the archive holds</source>
      <translation>Indiquer seulement le contenu de l'archive</translation>
    </message>
    <message>
      <source>Only the files of documents no longer online</source>
      <translation>Seulement les fichiers des documents qui ne sont plus en ligne</translation>
    </message>
    <message>
      <source>Only the text counts (the default)</source>
      <translation>Seul le texte compte (par défaut)</translation>
    </message>
    <message>
      <source>Only these agents of the archive (their codes, see --list)</source>
      <translation>Seulement ces agents de l'archive (leurs codes, voir --list)</translation>
    </message>
    <message>
      <source>Only urgent elements (new ones, and those asked for as soon as possible)</source>
      <translation>Seulement les éléments urgents (les nouveaux, et ceux demandés dès que possible)</translation>
    </message>
    <message>
      <source>Only what lies below this element</source>
      <translation>Seulement ce qui se trouve sous cet élément</translation>
    </message>
    <message>
      <source>Open an agent (its elements are checked)</source>
      <translation>Ouvrir un agent (ses éléments sont vérifiés)</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Pack the store: empty the recycle bin, remove duplicate, unused and lost files,
repair the tree and copy the tables afresh (the indexes are built at the next start)</source>
      <translation>Compacter la base : vider la corbeille, retirer les fichiers en double, inutilisés et perdus,
réparer l'arborescence et recopier les tables (index reconstruits au prochain démarrage)</translation>
    </message>
    <message>
      <source>Password of the %1 proxy: </source>
      <translation>Mot de passe du proxy %1 : </translation>
    </message>
    <message>
      <source>Positionals</source>
      <translation>Arguments positionnels</translation>
    </message>
    <message>
      <source>Print this help message and exit</source>
      <translation>Afficher ce message d'aide et quitter</translation>
    </message>
    <message>
      <source>Quillop captures web sites and watches them change.</source>
      <translation>Quillop capture des sites web et surveille leurs changements.</translation>
    </message>
    <message>
      <source>REQUIRED</source>
      <translation>OBLIGATOIRE</translation>
    </message>
    <message>
      <source>Rename an agent (its own folders follow)</source>
      <translation>Renommer un agent (ses propres dossiers suivent)</translation>
    </message>
    <message>
      <source>Rename an element (an agent with its own folders)</source>
      <translation>Renommer un élément (un agent avec ses propres dossiers)</translation>
    </message>
    <message>
      <source>Repairing: damaged records are left out, the indexes built again</source>
      <translation>Réparation : les enregistrements endommagés sont écartés, les index reconstruits</translation>
    </message>
    <message>
      <source>Repairing: the indexes are built again</source>
      <translation>Réparation : les index sont reconstruits</translation>
    </message>
    <message>
      <source>Replace the store's black list by the archive's</source>
      <translation>Remplacer la liste noire de la base par celle de l'archive</translation>
    </message>
    <message>
      <source>SUBCOMMAND</source>
      <translation>SOUS-COMMANDE</translation>
    </message>
    <message>
      <source>SUBCOMMANDS</source>
      <translation>SOUS-COMMANDES</translation>
    </message>
    <message>
      <source>Search the stored documents, notes, names and addresses for words:
  word     counted when present      +word  must be present
  -word    must not be present       "a b"  a phrase
  ?        any one character         *     at the start or end of a word: it may
                                           begin or end inside a longer word
Results are ranked by occurrences: the element's number, its count and its
address, then a line per word. Exit status 1 when nothing was found.</source>
      <translation>Rechercher des mots dans les documents stockés, notes, noms et adresses :
  mot      compté s'il est présent  +mot   doit être présent
  -mot     doit être absent         "a b"  une expression
  ?        un caractère quelconque  *      en début ou fin de mot : le mot peut
                                           débuter ou finir dans un mot plus long
Résultats classés par occurrences : le numéro de l'élément, son total et son
adresse, puis une ligne par mot. Code de sortie 1 si rien n'a été trouvé.</translation>
    </message>
    <message>
      <source>Serve pages without their changes highlighted</source>
      <translation>Servir les pages sans surligner leurs changements</translation>
    </message>
    <message>
      <source>Serve the store to browsers as an HTTP proxy until Ctrl+C</source>
      <translation>Servir la base aux navigateurs comme proxy HTTP jusqu'à Ctrl+C</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1 (offline); Ctrl+C ends.</source>
      <translation>Base servie comme proxy HTTP sur %1 (hors ligne) ; Ctrl+C pour terminer.</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1; Ctrl+C ends.</source>
      <translation>Base servie comme proxy HTTP sur %1 ; Ctrl+C pour terminer.</translation>
    </message>
    <message>
      <source>Store in %1</source>
      <translation>Base de %1</translation>
    </message>
    <message>
      <source>Store ready in %1</source>
      <translation>Base prête dans %1</translation>
    </message>
    <message>
      <source>Store scripts</source>
      <translation>Stocker les scripts</translation>
    </message>
    <message>
      <source>Store sounds</source>
      <translation>Stocker les sons</translation>
    </message>
    <message>
      <source>Store the images of its pages</source>
      <translation>Stocker les images de ses pages</translation>
    </message>
    <message>
      <source>Store the password of the http (proxy), ftp or socks proxy in the keyring
(read from the terminal, or from standard input; empty removes it)</source>
      <translation>Enregistrer le mot de passe du proxy http (proxy), ftp ou socks dans le trousseau
(lu sur le terminal ou sur l'entrée standard ; vide, il est supprimé)</translation>
    </message>
    <message>
      <source>Store videos</source>
      <translation>Stocker les vidéos</translation>
    </message>
    <message>
      <source>Subcommands</source>
      <translation>Sous-commandes</translation>
    </message>
    <message>
      <source>Switch elements (and their contents) on or off</source>
      <translation>Activer ou désactiver des éléments (et leur contenu)</translation>
    </message>
    <message>
      <source>Switch entries off</source>
      <translation>Désactiver des entrées</translation>
    </message>
    <message>
      <source>Switch entries on</source>
      <translation>Activer des entrées</translation>
    </message>
    <message>
      <source>TEXT</source>
      <translation>TEXTE</translation>
    </message>
    <message>
      <source>The address under which a browser reads an element through serve</source>
      <translation>L'adresse sous laquelle un navigateur lit un élément via serve</translation>
    </message>
    <message>
      <source>The agent</source>
      <translation>L'agent</translation>
    </message>
    <message>
      <source>The agent or folder it goes into (else the first open agent)</source>
      <translation>L'agent ou le dossier où la placer (sinon le premier agent ouvert)</translation>
    </message>
    <message>
      <source>The agents to import (default: those not imported yet)</source>
      <translation>Les agents à importer (par défaut : ceux qui ne sont pas encore importés)</translation>
    </message>
    <message>
      <source>The agents, with their state and folder</source>
      <translation>Les agents, avec leur état et leur dossier</translation>
    </message>
    <message>
      <source>The alarms list</source>
      <translation>La liste des alarmes</translation>
    </message>
    <message>
      <source>The archive (default: %1 in %2)</source>
      <translation>L'archive (par défaut : %1 dans %2)</translation>
    </message>
    <message>
      <source>The archive (its first volume)</source>
      <translation>L'archive (son premier volume)</translation>
    </message>
    <message>
      <source>The beginning of the addresses</source>
      <translation>Le début des adresses</translation>
    </message>
    <message>
      <source>The black list: addresses never captured</source>
      <translation>La liste noire : adresses jamais capturées</translation>
    </message>
    <message>
      <source>The data folder of the store</source>
      <translation>Le dossier de données de la base</translation>
    </message>
    <message>
      <source>The day whose date texts are passed over (YYYY-MM-DD)</source>
      <translation>Le jour dont les textes de date sont ignorés (AAAA-MM-JJ)</translation>
    </message>
    <message>
      <source>The deleted elements' numbers (trash list)</source>
      <translation>Les numéros des éléments supprimés (trash list)</translation>
    </message>
    <message>
      <source>The deleted elements, by agent</source>
      <translation>Les éléments supprimés, par agent</translation>
    </message>
    <message>
      <source>The document</source>
      <translation>Le document</translation>
    </message>
    <message>
      <source>The documents or folders</source>
      <translation>Les documents ou dossiers</translation>
    </message>
    <message>
      <source>The element</source>
      <translation>L'élément</translation>
    </message>
    <message>
      <source>The elements</source>
      <translation>Les éléments</translation>
    </message>
    <message>
      <source>The elements (with everything below them)</source>
      <translation>Les éléments (avec tout ce qui se trouve dessous)</translation>
    </message>
    <message>
      <source>The elements of --scope elements or sites</source>
      <translation>Les éléments de --scope elements ou sites</translation>
    </message>
    <message>
      <source>The entries (O active, N off, - covered by a shorter one)</source>
      <translation>Les entrées (O active, N désactivée, - couverte par une plus courte)</translation>
    </message>
    <message>
      <source>The first port tried (then the next four); default %1 or %2</source>
      <translation>Le premier port essayé (puis les quatre suivants) ; par défaut %1 ou %2</translation>
    </message>
    <message>
      <source>The folder or the bookmarks file</source>
      <translation>Le dossier ou le fichier de signets</translation>
    </message>
    <message>
      <source>The folder that holds the .frx files and the agents' folders</source>
      <translation>Le dossier qui contient les fichiers .frx et les dossiers des agents</translation>
    </message>
    <message>
      <source>The folder to write to (created when missing)</source>
      <translation>Le dossier où écrire (créé s'il manque)</translation>
    </message>
    <message>
      <source>The folder's name, or a path ending with it</source>
      <translation>Le nom du dossier, ou un chemin qui se termine par ce nom</translation>
    </message>
    <message>
      <source>The newer file (- : standard input)</source>
      <translation>Le fichier le plus récent (- : entrée standard)</translation>
    </message>
    <message>
      <source>The next unread document after an element</source>
      <translation>Le prochain document non lu après un élément</translation>
    </message>
    <message>
      <source>The older file (- : standard input)</source>
      <translation>Le fichier le plus ancien (- : entrée standard)</translation>
    </message>
    <message>
      <source>The older version (else the one before)</source>
      <translation>La version plus ancienne (sinon la précédente)</translation>
    </message>
    <message>
      <source>The page</source>
      <translation>La page</translation>
    </message>
    <message>
      <source>The password is in the keyring.</source>
      <translation>Le mot de passe est dans le trousseau.</translation>
    </message>
    <message>
      <source>The password was removed from the keyring.</source>
      <translation>Le mot de passe a été retiré du trousseau.</translation>
    </message>
    <message>
      <source>The recycle bin: deleted elements, until packing</source>
      <translation>La corbeille : éléments supprimés, jusqu'au compactage</translation>
    </message>
    <message>
      <source>The stored versions of a document, or delete one</source>
      <translation>Les versions stockées d'un document, ou en supprimer une</translation>
    </message>
    <message>
      <source>The tree, in display order</source>
      <translation>L'arborescence, dans l'ordre d'affichage</translation>
    </message>
    <message>
      <source>The version shown (1: the current one)</source>
      <translation>La version affichée (1 : la version actuelle)</translation>
    </message>
    <message>
      <source>The words</source>
      <translation>Les mots</translation>
    </message>
    <message>
      <source>Their content type (else from NEW's extension)</source>
      <translation>Leur type de contenu (sinon d'après l'extension de NEW)</translation>
    </message>
    <message>
      <source>Transfers at once (else the settings' number)</source>
      <translation>Transferts simultanés (sinon le nombre des préférences)</translation>
    </message>
    <message>
      <source>UINT</source>
      <translation>NATUREL</translation>
    </message>
    <message>
      <source>Usage</source>
      <translation>Utilisation</translation>
    </message>
    <message>
      <source>What is due (the default)</source>
      <translation>Ce qui est arrivé à échéance (par défaut)</translation>
    </message>
    <message>
      <source>What is searched (default: all): pages, notes, titles, addresses</source>
      <translation>Où chercher (par défaut : partout) : pages, notes, titles, addresses</translation>
    </message>
    <message>
      <source>Where its files go (else Agents/NAME in the data folder)</source>
      <translation>Emplacement de ses fichiers (sinon Agents/NAME dans le dossier de données)</translation>
    </message>
    <message>
      <source>Where the agents' files go (default: the data folder's Agents)</source>
      <translation>Emplacement des fichiers des agents (par défaut : Agents dans le dossier de données)</translation>
    </message>
    <message>
      <source>Where the new folder goes (default: the first agent)</source>
      <translation>Emplacement du nouveau dossier (par défaut : le premier agent)</translation>
    </message>
    <message>
      <source>Where the path starts (else the agents, then the first open agent)</source>
      <translation>Où le chemin commence (sinon les agents, puis le premier agent ouvert)</translation>
    </message>
    <message>
      <source>Where they go: an agent, a folder or a document</source>
      <translation>Où les placer : un agent, un dossier ou un document</translation>
    </message>
    <message>
      <source>Where to start (else the top of the tree)</source>
      <translation>Où commencer (sinon le haut de l'arborescence)</translation>
    </message>
    <message>
      <source>Whether NEW is %1, %2 or %3 to OLD</source>
      <translation>Si NEW est %1, %2 ou %3 par rapport à OLD</translation>
    </message>
    <message>
      <source>With --depth: follow links to every server (else only the address's own site)</source>
      <translation>Avec --depth : suivre les liens vers tous les serveurs (sinon seulement le site de l'adresse)</translation>
    </message>
    <message>
      <source>Write documents (and everything below them) as plain files to read anywhere</source>
      <translation>Écrire des documents (et tout ce qui se trouve dessous) en fichiers simples, lisibles partout</translation>
    </message>
    <message>
      <source>Write the store, or elements with their contents, into an archive (.qlz)</source>
      <translation>Écrire la base, ou des éléments avec leur contenu, dans une archive (.qlz)</translation>
    </message>
    <message>
      <source>Write to FILE instead of standard output</source>
      <translation>Écrire dans FILE au lieu de la sortie standard</translation>
    </message>
    <message>
      <source>add takes an address, or --from FILE</source>
      <translation>add prend une adresse, ou --from FILE</translation>
    </message>
    <message>
      <source>agent records without their agent file: %1</source>
      <translation>enregistrements d'agent sans leur fichier d'agent : %1</translation>
    </message>
    <message>
      <source>all: every agent (default); open: the open agents; elements: the elements
named and their contents to --depth; sites: the sites of the elements named</source>
      <translation>all : tous les agents (par défaut) ; open : les agents ouverts ; elements : les
éléments nommés et leur contenu jusqu'à --depth ; sites : les sites de ces éléments</translation>
    </message>
    <message>
      <source>attached files: %1</source>
      <translation>fichiers attachés : %1</translation>
    </message>
    <message>
      <source>black list</source>
      <translation>liste noire</translation>
    </message>
    <message>
      <source>black list kept</source>
      <translation>liste noire conservée</translation>
    </message>
    <message>
      <source>black list replaced</source>
      <translation>liste noire remplacée</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>impossible de lire %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>impossible d'écrire %1</translation>
    </message>
    <message>
      <source>diff takes a document, or --files OLD NEW</source>
      <translation>diff prend un document, ou --files OLD NEW</translation>
    </message>
    <message>
      <source>documents: %1</source>
      <translation>documents : %1</translation>
    </message>
    <message>
      <source>duplicate attached files: %1</source>
      <translation>fichiers attachés en double : %1</translation>
    </message>
    <message>
      <source>element %1 is in a closed agent (agent open NAME)</source>
      <translation>l'élément %1 est dans un agent fermé (agent open NAME)</translation>
    </message>
    <message>
      <source>element %1 is not in the recycle bin</source>
      <translation>l'élément %1 n'est pas dans la corbeille</translation>
    </message>
    <message>
      <source>element %1 is switched off (activate it first)</source>
      <translation>l'élément %1 est désactivé (activez-le d'abord)</translation>
    </message>
    <message>
      <source>elements are named only with --scope elements or sites</source>
      <translation>les éléments ne se nomment qu'avec --scope elements ou sites</translation>
    </message>
    <message>
      <source>elements moved up to an existing parent: %1</source>
      <translation>éléments remontés vers un parent existant : %1</translation>
    </message>
    <message>
      <source>error</source>
      <translation>erreur</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>interrompu</translation>
    </message>
    <message>
      <source>interrupted, ending the transfers</source>
      <translation>interrompu, fin des transferts</translation>
    </message>
    <message>
      <source>interrupted; no archive written</source>
      <translation>interrompu ; aucune archive écrite</translation>
    </message>
    <message>
      <source>lost files: %1</source>
      <translation>fichiers perdus : %1</translation>
    </message>
    <message>
      <source>modified</source>
      <translation>modifié</translation>
    </message>
    <message>
      <source>name the elements to export, or give --all</source>
      <translation>nommez les éléments à exporter, ou indiquez --all</translation>
    </message>
    <message>
      <source>nearly identical (only mark-up changed)</source>
      <translation>presque identique (seul le balisage a changé)</translation>
    </message>
    <message>
      <source>nearly identical (only numbers, dates or mark-up changed)</source>
      <translation>presque identique (seuls des nombres, des dates ou le balisage ont changé)</translation>
    </message>
    <message>
      <source>new</source>
      <translation>nouveau</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>aucun agent %1</translation>
    </message>
    <message>
      <source>no agent to import in %1</source>
      <translation>aucun agent à importer dans %1</translation>
    </message>
    <message>
      <source>no command given (see quillop-cli --help)</source>
      <translation>aucune commande indiquée (voir quillop-cli --help)</translation>
    </message>
    <message>
      <source>no keyring answered: the password was not stored (without a keyring it can stay in %1, in the clear)</source>
      <translation>aucun trousseau n'a répondu : le mot de passe n'a pas été enregistré (sans trousseau, il peut rester dans %1, en clair)</translation>
    </message>
    <message>
      <source>no keyring here: the password was not stored</source>
      <translation>pas de trousseau ici : le mot de passe n'a pas été enregistré</translation>
    </message>
    <message>
      <source>no password given</source>
      <translation>aucun mot de passe indiqué</translation>
    </message>
    <message>
      <source>no store in %1 (create one with quillop-cli init, or give --data)</source>
      <translation>aucune base dans %1 (créez-en une avec quillop-cli init, ou indiquez --data)</translation>
    </message>
    <message>
      <source>no stored page to read for element %1</source>
      <translation>aucune page stockée à lire pour l'élément %1</translation>
    </message>
    <message>
      <source>no version %1 stored</source>
      <translation>aucune version %1 stockée</translation>
    </message>
    <message>
      <source>not KEY=VALUE: %1</source>
      <translation>pas de la forme KEY=VALUE : %1</translation>
    </message>
    <message>
      <source>nothing was deleted</source>
      <translation>rien n'a été supprimé</translation>
    </message>
    <message>
      <source>nothing was marked read</source>
      <translation>rien n'a été marqué comme lu</translation>
    </message>
    <message>
      <source>nothing was marked unread</source>
      <translation>rien n'a été marqué comme non lu</translation>
    </message>
    <message>
      <source>nothing was refreshed</source>
      <translation>rien n'a été actualisé</translation>
    </message>
    <message>
      <source>nothing was switched</source>
      <translation>rien n'a été activé ni désactivé</translation>
    </message>
    <message>
      <source>only one file can be standard input</source>
      <translation>un seul fichier peut être l'entrée standard</translation>
    </message>
    <message>
      <source>problem: %1</source>
      <translation>problème : %1</translation>
    </message>
    <message>
      <source>proxy, ftp or socks</source>
      <translation>proxy, ftp ou socks</translation>
    </message>
    <message>
      <source>records kept: %1</source>
      <translation>enregistrements conservés : %1</translation>
    </message>
    <message>
      <source>repaired: %1</source>
      <translation>réparé : %1</translation>
    </message>
    <message numerus="yes">
      <source>tag %1: %n keys</source>
      <translation>
        <numerusform>étiquette %1 : %n clé</numerusform>
        <numerusform>étiquette %1 : %n clés</numerusform>
      </translation>
    </message>
    <message>
      <source>the query has no word to search for</source>
      <translation>la requête ne contient aucun mot à rechercher</translation>
    </message>
    <message>
      <source>the work stopped: %1</source>
      <translation>le travail s'est arrêté : %1</translation>
    </message>
    <message>
      <source>this element has no address to open</source>
      <translation>cet élément n'a pas d'adresse à ouvrir</translation>
    </message>
    <message>
      <source>transfers: %1 running, %2 done, %3 waiting  |  analysis: %4 waiting, %5 reading  |  %6 pages/s  %7 %8  %9</source>
      <translation>transferts : %1 en cours, %2 finis, %3 en attente  |  analyse : %4 en attente, %5 en lecture  |  %6 pages/s  %7 %8  %9</translation>
    </message>
    <message>
      <source>unchanged</source>
      <translation>inchangé</translation>
    </message>
    <message>
      <source>unused attached files: %1 (moved to their page's agent: %2)</source>
      <translation>fichiers attachés inutilisés : %1 (déplacés dans l'agent de leur page : %2)</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n fichier laissé de côté : plus grand que la limite des documents ou que la place sur le disque</numerusform>
        <numerusform>%n fichiers laissés de côté : plus grands que la limite des documents ou que la place sur le disque</numerusform>
      </translation>
    </message>
    <message>
      <source>Only the elements' settings, without any file</source>
      <translation>Seulement les paramètres des éléments, sans aucun fichier</translation>
    </message>
    <message>
      <source>The whole store, with its black list, its files, attached files and previous versions: a backup</source>
      <translation>Toute la base, avec sa liste noire, ses fichiers, fichiers attachés et versions précédentes : une sauvegarde</translation>
    </message>
    <message>
      <source>the store should be packed (quillop-cli pack)</source>
      <translation>la base devrait être compactée (quillop-cli pack)</translation>
    </message>
    <message numerus="yes">
      <source>%n elements changed</source>
      <translation>
        <numerusform>%n élément modifié</numerusform>
        <numerusform>%n éléments modifiés</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n adresse locale importée inactive : activez-la pour la vérifier à nouveau</numerusform>
        <numerusform>%n adresses locales importées inactives : activez-les pour les vérifier à nouveau</numerusform>
      </translation>
    </message>
    <message>
      <source>Also everything below the elements (their names and addresses excepted)</source>
      <translation>Aussi tout ce qui se trouve sous les éléments (sauf leurs noms et adresses)</translation>
    </message>
    <message>
      <source>Change the options of elements</source>
      <translation>Modifier les options d'éléments</translation>
    </message>
    <message>
      <source>The attached files of a stored page, with their state</source>
      <translation>Les fichiers attachés d'une page enregistrée, avec leur état</translation>
    </message>
    <message>
      <source>The elements, then their options: name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
and the flags (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</source>
      <translation>Les éléments, puis leurs options : name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
et les indicateurs (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</translation>
    </message>
    <message>
      <source>The frames and links of a stored page (its attached files: files ID)</source>
      <translation>Les cadres et les liens d'une page enregistrée (ses fichiers attachés : files ID)</translation>
    </message>
    <message>
      <source>name the elements to change</source>
      <translation>indiquez les éléments à modifier</translation>
    </message>
    <message>
      <source>no KEY=VALUE to set</source>
      <translation>aucun CLÉ=VALEUR à appliquer</translation>
    </message>
    <message>
      <source>next: %1</source>
      <translation>prochaine : %1</translation>
    </message>
  </context>
  <context>
    <name>Commands</name>
    <message>
      <source>   Home   </source>
      <translation>   Accueil   </translation>
    </message>
    <message>
      <source>  Parent  </source>
      <translation>  Parent  </translation>
    </message>
    <message>
      <source>&amp;Connection</source>
      <translation>&amp;Connexion</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>É&amp;dition</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Fichier</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>Ai&amp;de</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Affichage</translation>
    </message>
    <message>
      <source>&amp;Window</source>
      <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
      <source>About...</source>
      <translation>À propos...</translation>
    </message>
    <message>
      <source>Activate</source>
      <translation>Activer</translation>
    </message>
    <message>
      <source>Add to black list...</source>
      <translation>Ajouter à la liste noire...</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Alarmes</translation>
    </message>
    <message>
      <source>Assistant</source>
      <translation>Assistant</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Fichiers attachés</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Backup and restore...</source>
      <translation>Sauvegarde et restauration...</translation>
    </message>
    <message>
      <source>Black list</source>
      <translation>Liste noire</translation>
    </message>
    <message>
      <source>Bright</source>
      <translation>Lumineuse</translation>
    </message>
    <message>
      <source>Capture new site...</source>
      <translation>Capturer un nouveau site...</translation>
    </message>
    <message>
      <source>Cascade</source>
      <translation>Cascade</translation>
    </message>
    <message>
      <source>Change Quillop's look</source>
      <translation>Changer l'apparence de Quillop</translation>
    </message>
    <message>
      <source>Choose connection...</source>
      <translation>Choisir la connexion...</translation>
    </message>
    <message>
      <source>Close agent</source>
      <translation>Fermer l'agent</translation>
    </message>
    <message>
      <source>Close all agents</source>
      <translation>Fermer tous les agents</translation>
    </message>
    <message>
      <source>Close the view</source>
      <translation>Fermer la vue</translation>
    </message>
    <message>
      <source>Collapse tree structure</source>
      <translation>Replier l'arborescence</translation>
    </message>
    <message>
      <source>Colored</source>
      <translation>Colorée</translation>
    </message>
    <message>
      <source>Commands of the selection</source>
      <translation>Commandes de la sélection</translation>
    </message>
    <message>
      <source>Content view</source>
      <translation>Vue du contenu</translation>
    </message>
    <message>
      <source>Copy</source>
      <translation>Copier</translation>
    </message>
    <message>
      <source>Copy URL to clipboard</source>
      <translation>Copier l'adresse dans le presse-papiers</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Supprimer</translation>
    </message>
    <message>
      <source>Document view</source>
      <translation>Vue du document</translation>
    </message>
    <message>
      <source>Don't start new downloads</source>
      <translation>Ne pas lancer de nouveaux téléchargements</translation>
    </message>
    <message>
      <source>Download on opening</source>
      <translation>Télécharger à l'ouverture</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Téléchargements</translation>
    </message>
    <message>
      <source>Edit notes...</source>
      <translation>Modifier les notes...</translation>
    </message>
    <message>
      <source>Emphasized</source>
      <translation>Accentuée</translation>
    </message>
    <message>
      <source>Enlarge left part</source>
      <translation>Agrandir la partie gauche</translation>
    </message>
    <message>
      <source>Enlarge right part</source>
      <translation>Agrandir la partie droite</translation>
    </message>
    <message>
      <source>Enlarge/Reduce</source>
      <translation>Agrandir/Réduire</translation>
    </message>
    <message>
      <source>Enlarge/reduce</source>
      <translation>Agrandir/réduire</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Quitter</translation>
    </message>
    <message>
      <source>Expand tree structure</source>
      <translation>Déplier l'arborescence</translation>
    </message>
    <message>
      <source>Expert mode</source>
      <translation>Mode expert</translation>
    </message>
    <message>
      <source>Export...</source>
      <translation>Exporter...</translation>
    </message>
    <message>
      <source>Full screen</source>
      <translation>Plein écran</translation>
    </message>
    <message>
      <source>Grouped properties...</source>
      <translation>Propriétés groupées...</translation>
    </message>
    <message>
      <source>Hang up now</source>
      <translation>Raccrocher maintenant</translation>
    </message>
    <message>
      <source>Hang up once finished</source>
      <translation>Raccrocher une fois terminé</translation>
    </message>
    <message>
      <source>Help index</source>
      <translation>Index de l'aide</translation>
    </message>
    <message>
      <source>Help summary</source>
      <translation>Sommaire de l'aide</translation>
    </message>
    <message>
      <source>Highlighting mode</source>
      <translation>Mode surlignage</translation>
    </message>
    <message>
      <source>Import IE's favorites...</source>
      <translation>Importer les favoris d'IE...</translation>
    </message>
    <message>
      <source>Import from Ferrix/Nettrapper...</source>
      <translation>Importer depuis Ferrix/Nettrapper...</translation>
    </message>
    <message>
      <source>Information view</source>
      <translation>Vue des informations</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>Management</source>
      <translation>Gestion</translation>
    </message>
    <message>
      <source>Mark as</source>
      <translation>Marquer comme</translation>
    </message>
    <message>
      <source>Maximise the view</source>
      <translation>Agrandir la vue</translation>
    </message>
    <message>
      <source>Minded</source>
      <translation>Sobre</translation>
    </message>
    <message>
      <source>Modern</source>
      <translation>Moderne</translation>
    </message>
    <message>
      <source>Navigation</source>
      <translation>Navigation</translation>
    </message>
    <message>
      <source>New address...</source>
      <translation>Nouvelle adresse...</translation>
    </message>
    <message>
      <source>New agent...</source>
      <translation>Nouvel agent...</translation>
    </message>
    <message>
      <source>New folder</source>
      <translation>Nouveau dossier</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Next address never read</source>
      <translation>Adresse jamais lue suivante</translation>
    </message>
    <message>
      <source>Next element</source>
      <translation>Élément suivant</translation>
    </message>
    <message>
      <source>Next unread address</source>
      <translation>Adresse non lue suivante</translation>
    </message>
    <message>
      <source>Not read</source>
      <translation>Non lu</translation>
    </message>
    <message>
      <source>Open agent...</source>
      <translation>Ouvrir un agent...</translation>
    </message>
    <message>
      <source>Open all agents</source>
      <translation>Ouvrir tous les agents</translation>
    </message>
    <message>
      <source>Open in associated program</source>
      <translation>Ouvrir dans le programme associé</translation>
    </message>
    <message>
      <source>Packing...</source>
      <translation>Compactage...</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Préférences...</translation>
    </message>
    <message>
      <source>Previous element</source>
      <translation>Élément précédent</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Imprimer</translation>
    </message>
    <message>
      <source>Print page layout...</source>
      <translation>Mise en page...</translation>
    </message>
    <message>
      <source>Print preview</source>
      <translation>Aperçu avant impression</translation>
    </message>
    <message>
      <source>Print...</source>
      <translation>Imprimer...</translation>
    </message>
    <message>
      <source>Progression</source>
      <translation>Progression</translation>
    </message>
    <message>
      <source>Properties...</source>
      <translation>Propriétés...</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Lu</translation>
    </message>
    <message>
      <source>Rebuild server structure...</source>
      <translation>Reconstruire la structure du serveur...</translation>
    </message>
    <message>
      <source>Recycle bin</source>
      <translation>Corbeille</translation>
    </message>
    <message>
      <source>Refresh</source>
      <translation>Actualiser</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Renommer</translation>
    </message>
    <message>
      <source>Save as...</source>
      <translation>Enregistrer sous...</translation>
    </message>
    <message>
      <source>Search in help</source>
      <translation>Rechercher dans l'aide</translation>
    </message>
    <message>
      <source>Search...</source>
      <translation>Rechercher...</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Tout sélectionner</translation>
    </message>
    <message>
      <source>Slideshow...</source>
      <translation>Diaporama...</translation>
    </message>
    <message>
      <source>Source</source>
      <translation>Source</translation>
    </message>
    <message>
      <source>Start downloading</source>
      <translation>Lancer le téléchargement</translation>
    </message>
    <message>
      <source>Stay ready to download</source>
      <translation>Rester prêt à télécharger</translation>
    </message>
    <message>
      <source>Stripes</source>
      <translation>À rayures</translation>
    </message>
    <message>
      <source>Switch between the tree and the view</source>
      <translation>Basculer entre l'arborescence et la vue</translation>
    </message>
    <message>
      <source>Text on right</source>
      <translation>Texte à droite</translation>
    </message>
    <message>
      <source>Text under</source>
      <translation>Texte dessous</translation>
    </message>
    <message>
      <source>Tile horizontally</source>
      <translation>Mosaïque horizontale</translation>
    </message>
    <message>
      <source>Tile vertically</source>
      <translation>Mosaïque verticale</translation>
    </message>
    <message>
      <source>Tool bars</source>
      <translation>Barres d'outils</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Versions</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Fenêtres</translation>
    </message>
    <message>
      <source>Without text</source>
      <translation>Sans texte</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Ajouter une adresse partielle à la liste noire</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Supprimer les fichiers attachés</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Indiquez le début des adresses à exclure</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>Aucun nouveau document ni fichier attaché correspondant aux critères ne sera créé à l'avenir, sauf si vous cliquez volontairement sur un lien.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop ignorera ces adresses lors des captures</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Voir la liste...</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>Les documents inclus sont les images, feuilles de style, fichiers Javascript, flash etc...</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>La sélection</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Ce serveur</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Ce site</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Liste noire</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Supprimer les adresses sélectionnées</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::DownloadsWindow</name>
    <message>
      <source>Attached last</source>
      <translation>Fichiers attachés en dernier</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Ne pas télécharger / interrompre</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Téléchargements</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Les documents principaux (ceux de l'arborescence)
sont téléchargés en premier</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Seuls les documents à télécharger « Dès que possible » sont mis à jour</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Urgents seulement</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Temps restant</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>En cours</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Vitesse</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Total</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>fichiers simultanés </translation>
    </message>
  </context>
  <context>
    <name>quillop::application::ElementsFeature</name>
    <message>
      <source>Agent:</source>
      <translation>Agent :</translation>
    </message>
    <message>
      <source>Every agent is open.</source>
      <translation>Tous les agents sont ouverts.</translation>
    </message>
    <message>
      <source>Html files (*.htm *.html *.shtml);;Text files (*.txt *.doc);;Image files (*.gif *.jpg *.jpeg *.png);;All types (*)</source>
      <translation>Fichiers Html (*.htm *.html *.shtml);;Fichiers texte (*.txt *.doc);;Fichiers image (*.gif *.jpg *.jpeg *.png);;Tous les types (*)</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Open agent</source>
      <translation>Ouvrir un agent</translation>
    </message>
    <message>
      <source>The file could not be written: %1</source>
      <translation>Le fichier n'a pas pu être écrit : %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::SourceWindow</name>
    <message>
      <source>Find in the source</source>
      <translation>Rechercher dans la source</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Rechercher le suivant</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Seuls les %1 premiers Mo du fichier sont affichés.</translation>
    </message>
    <message>
      <source>Source: %1</source>
      <translation>Source : %1</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Le fichier stocké ne peut pas être lu : %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeFeature</name>
    <message>
      <source>Bookmarks (*.html *.htm);;Internet shortcuts (*.url)</source>
      <translation>Signets (*.html *.htm);;Raccourcis Internet (*.url)</translation>
    </message>
    <message>
      <source>Import favorites</source>
      <translation>Importer les favoris</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Demande de confirmation</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Oui</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Arrêter</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Temps restant : %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::UpkeepFeature</name>
    <message numerus="yes">
      <source>%n documents moved</source>
      <translation>
        <numerusform>%n document déplacé</numerusform>
        <numerusform>%n documents déplacés</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::AttachedView</name>
    <message>
      <source>Attached files</source>
      <translation>Fichiers attachés</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Commençant par</translation>
    </message>
    <message>
      <source>Miniatures</source>
      <translation>Miniatures</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ContentView</name>
    <message>
      <source>All content</source>
      <translation>Tout le contenu</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Tous les éléments contenus dans tous les sous-dossiers
de l'élément sélectionné seront affichés</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Permet d'afficher ou non les dossiers dans la liste</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Contenu</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Masquer les dossiers</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Si cette case est cochée, le contenu de la fenêtre ne change pas,
même si vous double-cliquez sur un élément ou en sélectionnez un autre dans l'arborescence</translation>
    </message>
    <message>
      <source>Lock</source>
      <translation>Verrouiller</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Même niveau</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Arborescence</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Navigation libre</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Naviguer sur le web en direct dans cette vue, pour se connecter à un site avant de le capturer</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Document</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Agrandir les caractères</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Agrandir les caractères
Fonctionne seulement s'ils n'ont pas une taille fixe</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Agrandir toute la page</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Suivre les clics</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Trouvé</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Surligner les nouveautés dans la page</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Occurrence suivante dans la page</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Introuvable</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Non ouvert : %1</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Occurrence précédente dans la page</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Réduire les caractères</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Réduire les caractères
Fonctionne seulement s'ils n'ont pas une taille fixe</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Réduire toute la page</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Actualiser l'affichage</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Rétablir l'échelle à 100%</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Rechercher dans la page</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>Quand ce bouton est enfoncé et que Quillop est connecté,
il retient le dernier lien cliqué et l'affiche dès qu'il est téléchargé
(sauf si vous cliquez sur le fond de la page)</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Accueil de Quillop</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Vue de l'image</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Taille maximale</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Taille réelle</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Taille réelle si la place le permet</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Zoom avant</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Zoom arrière</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ViewingFeature</name>
    <message>
      <source>Could not print: %1</source>
      <translation>Impossible d'imprimer : %1</translation>
    </message>
    <message>
      <source>Printed.</source>
      <translation>Imprimé.</translation>
    </message>
    <message>
      <source>Printed: %1</source>
      <translation>Imprimé : %1</translation>
    </message>
    <message>
      <source>Printing...</source>
      <translation>Impression...</translation>
    </message>
    <message>
      <source>The page could not be printed.</source>
      <translation>La page n'a pas pu être imprimée.</translation>
    </message>
  </context>
</TS>
