<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
  <context>
    <name>Quillop</name>
    <message>
      <source>@DBIndexation</source>
      <extracomment>English: Indexing...</extracomment>
      <translation>Indexerar...</translation>
    </message>
    <message>
      <source>@DBIndexationMsg</source>
      <extracomment>English: Indexes allow data to be accessed faster</extracomment>
      <translation>Index gör att data kan nås snabbare</translation>
    </message>
    <message>
      <source>@DBVerification</source>
      <extracomment>English: Checking...</extracomment>
      <translation>Kontrollerar...</translation>
    </message>
    <message>
      <source>@DBVerification2</source>
      <extracomment>English: After update or accidental abort</extracomment>
      <translation>Efter uppdatering eller oavsiktligt avbrott</translation>
    </message>
    <message>
      <source>@DossierFtp</source>
      <extracomment>English: FTP folder</extracomment>
      <translation>FTP-mapp</translation>
    </message>
    <message>
      <source>@FromIECache</source>
      <extracomment>English: Found in the browser's cache</extracomment>
      <translation>Hittad i webbläsarens cache</translation>
    </message>
    <message>
      <source>@NotDownloaded</source>
      <extracomment>English: Not downloaded</extracomment>
      <translation>Inte nedladdad</translation>
    </message>
    <message>
      <source>@Busy</source>
      <extracomment>English: Busy</extracomment>
      <translation>Upptagen</translation>
    </message>
    <message>
      <source>@ProtocolError</source>
      <extracomment>English: Protocol error</extracomment>
      <translation>Protokollfel</translation>
    </message>
    <message>
      <source>@NotRespondingTemp</source>
      <extracomment>English: Server temporarily inaccessible</extracomment>
      <translation>Servern är tillfälligt otillgänglig</translation>
    </message>
    <message>
      <source>@NotResponding</source>
      <extracomment>English: Server not responding</extracomment>
      <translation>Servern svarar inte</translation>
    </message>
    <message>
      <source>@PartialTransmission</source>
      <extracomment>English: Partial transmission</extracomment>
      <translation>Ofullständig överföring</translation>
    </message>
    <message>
      <source>@TimeOut</source>
      <extracomment>English: Time out</extracomment>
      <translation>Tidsgränsen överskreds</translation>
    </message>
    <message>
      <source>@Aborted</source>
      <extracomment>English: Aborted</extracomment>
      <translation>Avbruten</translation>
    </message>
    <message>
      <source>@RelocationToSameAddress</source>
      <extracomment>English: Relocation to the same address</extracomment>
      <translation>Omdirigering till samma adress</translation>
    </message>
    <message>
      <source>@RelocationToFtp</source>
      <extracomment>English: Relocation to ftp</extracomment>
      <translation>Omdirigering till ftp</translation>
    </message>
    <message>
      <source>@TooRelocations</source>
      <extracomment>English: Too many relocations </extracomment>
      <translation>För många omdirigeringar </translation>
    </message>
    <message>
      <source>@FileInUse</source>
      <extracomment>English: Can't access the file while in use</extracomment>
      <translation>Filen kan inte nås medan den används</translation>
    </message>
    <message>
      <source>@100</source>
      <extracomment>English: Continue</extracomment>
      <translation>Fortsätt</translation>
    </message>
    <message>
      <source>@101</source>
      <extracomment>English: Switching protocols</extracomment>
      <translation>Byter protokoll</translation>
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
      <translation>Skapad</translation>
    </message>
    <message>
      <source>@202</source>
      <extracomment>English: Accepted</extracomment>
      <translation>Accepterad</translation>
    </message>
    <message>
      <source>@203</source>
      <extracomment>English: Non-Authoritative information</extracomment>
      <translation>Icke auktoritativ information</translation>
    </message>
    <message>
      <source>@204</source>
      <extracomment>English: No content</extracomment>
      <translation>Inget innehåll</translation>
    </message>
    <message>
      <source>@205</source>
      <extracomment>English: Reset content</extracomment>
      <translation>Återställ innehåll</translation>
    </message>
    <message>
      <source>@206</source>
      <extracomment>English: Loaded in several times</extracomment>
      <translation>Laddad i flera omgångar</translation>
    </message>
    <message>
      <source>@211</source>
      <extracomment>English: System status</extracomment>
      <translation>Systemstatus</translation>
    </message>
    <message>
      <source>@212</source>
      <extracomment>English: Directory status</extracomment>
      <translation>Katalogstatus</translation>
    </message>
    <message>
      <source>@213</source>
      <extracomment>English: File status</extracomment>
      <translation>Filstatus</translation>
    </message>
    <message>
      <source>@214</source>
      <extracomment>English: Help message</extracomment>
      <translation>Hjälpmeddelande</translation>
    </message>
    <message>
      <source>@220</source>
      <extracomment>English: Service ready for new user</extracomment>
      <translation>Tjänsten redo för ny användare</translation>
    </message>
    <message>
      <source>@221</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@225</source>
      <extracomment>English: Data connection open</extracomment>
      <translation>Dataanslutning öppen</translation>
    </message>
    <message>
      <source>@226</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@227</source>
      <extracomment>English: Entering Passive Mode</extracomment>
      <translation>Går in i passivt läge</translation>
    </message>
    <message>
      <source>@230</source>
      <extracomment>English: User logged in</extracomment>
      <translation>Användaren inloggad</translation>
    </message>
    <message>
      <source>@250</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@300</source>
      <extracomment>English: Multiple choices</extracomment>
      <translation>Flera val</translation>
    </message>
    <message>
      <source>@301</source>
      <extracomment>English: Moved permanently</extracomment>
      <translation>Permanent flyttad</translation>
    </message>
    <message>
      <source>@302</source>
      <extracomment>English: Moved temporarily</extracomment>
      <translation>Tillfälligt flyttad</translation>
    </message>
    <message>
      <source>@303</source>
      <extracomment>English: See other</extracomment>
      <translation>Se annan</translation>
    </message>
    <message>
      <source>@304</source>
      <extracomment>English: Not modified</extracomment>
      <translation>Inte ändrad</translation>
    </message>
    <message>
      <source>@305</source>
      <extracomment>English: Use proxy</extracomment>
      <translation>Använd proxy</translation>
    </message>
    <message>
      <source>@331</source>
      <extracomment>English: User name okay, need password</extracomment>
      <translation>Användarnamnet godkänt, lösenord krävs</translation>
    </message>
    <message>
      <source>@332</source>
      <extracomment>English: Need account for login</extracomment>
      <translation>Konto krävs för inloggning</translation>
    </message>
    <message>
      <source>@350</source>
      <extracomment>English: Requested file action pending further information</extracomment>
      <translation>Begärd filåtgärd väntar på mer information</translation>
    </message>
    <message>
      <source>@400</source>
      <extracomment>English: Bad request</extracomment>
      <translation>Felaktig begäran</translation>
    </message>
    <message>
      <source>@401</source>
      <extracomment>English: Unauthorized : need login and password</extracomment>
      <translation>Obehörig: användarnamn och lösenord krävs</translation>
    </message>
    <message>
      <source>@402</source>
      <extracomment>English: Payment required</extracomment>
      <translation>Betalning krävs</translation>
    </message>
    <message>
      <source>@403</source>
      <extracomment>English: Access forbidden</extracomment>
      <translation>Åtkomst nekad</translation>
    </message>
    <message>
      <source>@404</source>
      <extracomment>English: Not found</extracomment>
      <translation>Hittades inte</translation>
    </message>
    <message>
      <source>@405</source>
      <extracomment>English: Method not allowed</extracomment>
      <translation>Metoden tillåts inte</translation>
    </message>
    <message>
      <source>@406</source>
      <extracomment>English: Not acceptable</extracomment>
      <translation>Inte acceptabel</translation>
    </message>
    <message>
      <source>@407</source>
      <extracomment>English: Proxy authentication required</extracomment>
      <translation>Proxyautentisering krävs</translation>
    </message>
    <message>
      <source>@408</source>
      <extracomment>English: Request timeout</extracomment>
      <translation>Tidsgränsen för begäran överskreds</translation>
    </message>
    <message>
      <source>@409</source>
      <extracomment>English: Conflict</extracomment>
      <translation>Konflikt</translation>
    </message>
    <message>
      <source>@410</source>
      <extracomment>English: Gone</extracomment>
      <translation>Borttagen</translation>
    </message>
    <message>
      <source>@411</source>
      <extracomment>English: Length required</extracomment>
      <translation>Längd krävs</translation>
    </message>
    <message>
      <source>@412</source>
      <extracomment>English: Precondition failed</extracomment>
      <translation>Förhandsvillkor uppfylldes inte</translation>
    </message>
    <message>
      <source>@413</source>
      <extracomment>English: Request entity too large</extracomment>
      <translation>Begäran är för stor</translation>
    </message>
    <message>
      <source>@414</source>
      <extracomment>English: Request-URI too long</extracomment>
      <translation>Begärd URI är för lång</translation>
    </message>
    <message>
      <source>@415</source>
      <extracomment>English: Unsupported media type</extracomment>
      <translation>Medietypen stöds inte</translation>
    </message>
    <message>
      <source>@416</source>
      <extracomment>English: Requested range not acceptable</extracomment>
      <translation>Begärt intervall kan inte uppfyllas</translation>
    </message>
    <message>
      <source>@421</source>
      <extracomment>English: Service not available</extracomment>
      <translation>Tjänsten är inte tillgänglig</translation>
    </message>
    <message>
      <source>@425</source>
      <extracomment>English: Can't open data connection.</extracomment>
      <translation>Kan inte öppna dataanslutning.</translation>
    </message>
    <message>
      <source>@426</source>
      <extracomment>English: Connection closed; transfer aborted</extracomment>
      <translation>Anslutningen stängd; överföringen avbruten</translation>
    </message>
    <message>
      <source>@450</source>
      <extracomment>English: Requested file action not taken. File unavailable (e.g., file busy)</extracomment>
      <translation>Begärd filåtgärd utfördes inte. Filen är otillgänglig (t.ex. upptagen)</translation>
    </message>
    <message>
      <source>@451</source>
      <extracomment>English: Requested action aborted: local error in processing</extracomment>
      <translation>Begärd åtgärd avbröts: lokalt fel vid bearbetning</translation>
    </message>
    <message>
      <source>@452</source>
      <extracomment>English: Requested action not taken. Insufficient storage space in system</extracomment>
      <translation>Begärd åtgärd utfördes inte. Otillräckligt lagringsutrymme i systemet</translation>
    </message>
    <message>
      <source>@500</source>
      <extracomment>English: Internal server error</extracomment>
      <translation>Internt serverfel</translation>
    </message>
    <message>
      <source>@501</source>
      <extracomment>English: Not implemented</extracomment>
      <translation>Inte implementerat</translation>
    </message>
    <message>
      <source>@502</source>
      <extracomment>English: Bad gateway</extracomment>
      <translation>Felaktig gateway</translation>
    </message>
    <message>
      <source>@503</source>
      <extracomment>English: Service unavailable</extracomment>
      <translation>Tjänsten är otillgänglig</translation>
    </message>
    <message>
      <source>@504</source>
      <extracomment>English: Gateway timeout</extracomment>
      <translation>Tidsgränsen för gateway överskreds</translation>
    </message>
    <message>
      <source>@505</source>
      <extracomment>English: HTTP version not supported</extracomment>
      <translation>HTTP-versionen stöds inte</translation>
    </message>
    <message>
      <source>@508</source>
      <extracomment>English: Unused</extracomment>
      <translation>Oanvänd</translation>
    </message>
    <message>
      <source>@530</source>
      <extracomment>English: Not logged in</extracomment>
      <translation>Inte inloggad</translation>
    </message>
    <message>
      <source>@550</source>
      <extracomment>English: Requested action not taken. File unavailable</extracomment>
      <translation>Begärd åtgärd utfördes inte. Filen är otillgänglig</translation>
    </message>
    <message>
      <source>@553</source>
      <extracomment>English: Requested action not taken. File name not allowed</extracomment>
      <translation>Begärd åtgärd utfördes inte. Filnamnet är inte tillåtet</translation>
    </message>
    <message>
      <source>@Bytes</source>
      <extracomment>English: bytes</extracomment>
      <translation>byte</translation>
    </message>
    <message>
      <source>@KB</source>
      <extracomment>English: kb</extracomment>
      <translation>kB</translation>
    </message>
    <message>
      <source>@MB</source>
      <extracomment>English: MB</extracomment>
      <translation>MB</translation>
    </message>
    <message>
      <source>@Months</source>
      <extracomment>English: months</extracomment>
      <translation>månader</translation>
    </message>
    <message>
      <source>@Days</source>
      <extracomment>English: days</extracomment>
      <translation>dagar</translation>
    </message>
    <message>
      <source>@Hours</source>
      <extracomment>English: hours</extracomment>
      <translation>timmar</translation>
    </message>
    <message>
      <source>@Hour</source>
      <extracomment>English: hour</extracomment>
      <translation>timme</translation>
    </message>
    <message>
      <source>@Minutes</source>
      <extracomment>English: minutes</extracomment>
      <translation>minuter</translation>
    </message>
    <message>
      <source>@Manual</source>
      <extracomment>English: Manual</extracomment>
      <translation>Manuell</translation>
    </message>
    <message>
      <source>@TimeFormat</source>
      <extracomment>English: hh:mm</extracomment>
      <translation>hh:mm</translation>
    </message>
    <message>
      <source>@Automatic</source>
      <extracomment>English: Automatic</extracomment>
      <translation>Automatisk</translation>
    </message>
    <message>
      <source>@PeriodicEveryMinutes</source>
      <extracomment>English: Every %d minutes</extracomment>
      <translation>Med %d minuters intervall</translation>
    </message>
    <message>
      <source>@PeriodicEveryHours</source>
      <extracomment>English: Every %d hours</extracomment>
      <translation>Med %d timmars intervall</translation>
    </message>
    <message>
      <source>@PeriodicEveryDays</source>
      <extracomment>English: Every %d days</extracomment>
      <translation>Med %d dagars intervall</translation>
    </message>
    <message>
      <source>@PeriodicEveryMonths</source>
      <extracomment>English: Every %d months</extracomment>
      <translation>Med %d månaders intervall</translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMinutes</source>
      <extracomment>English: %d minutes after modification, </extracomment>
      <translation>%d minuter efter ändring, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifHours</source>
      <extracomment>English: %d hours after modification, </extracomment>
      <translation>%d timmar efter ändring, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifDays</source>
      <extracomment>English: %d days after modification, </extracomment>
      <translation>%d dagar efter ändring, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMonths</source>
      <extracomment>English: %d months after modification, </extracomment>
      <translation>%d månader efter ändring, </translation>
    </message>
    <message>
      <source>@PeriodicThenEachMinutes</source>
      <extracomment>English: then each %d minutes</extracomment>
      <translation>sedan med %d minuters intervall</translation>
    </message>
    <message>
      <source>@PeriodicThenEachHours</source>
      <extracomment>English: then each %d hours</extracomment>
      <translation>sedan med %d timmars intervall</translation>
    </message>
    <message>
      <source>@PeriodicThenEachDays</source>
      <extracomment>English: then each %d days</extracomment>
      <translation>sedan med %d dagars intervall</translation>
    </message>
    <message>
      <source>@PeriodicThenEachMonths</source>
      <extracomment>English: then each %d months</extracomment>
      <translation>sedan med %d månaders intervall</translation>
    </message>
    <message>
      <source>@OnlyIfRead</source>
      <extracomment>English: Only if read</extracomment>
      <translation>Endast om läst</translation>
    </message>
    <message>
      <source>@OnlyIfPageChanged</source>
      <extracomment>English: Only if page modified</extracomment>
      <translation>Endast om sidan ändrats</translation>
    </message>
    <message>
      <source>@AgentNonTrouve</source>
      <extracomment>English: Agent %s not found in the database</extracomment>
      <translation>Agenten %s hittades inte i databasen</translation>
    </message>
    <message>
      <source>@FichierQlpManquant</source>
      <extracomment>English: The file %s.qlp is missing.
In order to access the agent with the same name please put it back in the same place.
The absence of this file will result in the agent information being erased
from the database during the next packing.</extracomment>
      <translation>Filen %s.qlp saknas.
För att komma åt agenten med samma namn, lägg tillbaka filen på samma plats.
Om filen saknas raderas agentens information
från databasen vid nästa komprimering.</translation>
    </message>
    <message>
      <source>@FichierQlpManquantWithPath</source>
      <extracomment>English: ... with the line</extracomment>
      <translation>... med raden</translation>
    </message>
    <message>
      <source>@AgentExisteDeja</source>
      <extracomment>English: The agent %s already exists</extracomment>
      <translation>Agenten %s finns redan</translation>
    </message>
    <message>
      <source>@tousagentsouverts</source>
      <extracomment>English: All existing agents are opened</extracomment>
      <translation>Alla befintliga agenter är öppna</translation>
    </message>
    <message>
      <source>@aTitle1</source>
      <extracomment>English: Open agents</extracomment>
      <translation>Öppna agenter</translation>
    </message>
    <message>
      <source>@AgentSavedAt</source>
      <extracomment>English: Agent saved in %s</extracomment>
      <translation>Agenten sparad i %s</translation>
    </message>
    <message>
      <source>@DefaultAgentName</source>
      <extracomment>English: Pages and sites</extracomment>
      <translation>Sidor och webbplatser</translation>
    </message>
    <message>
      <source>@AskMainMemoDamaged</source>
      <extracomment>English: The memo file of the store (Main.smt) is damaged. Give the store a new, empty one?
The notes, messages and relocations of the elements, and the ends of addresses longer than 150 characters, will be lost; the damaged file is kept as Main.smt.damaged.</extracomment>
      <translation>Datalagrets memofil (Main.smt) är skadad. Ge datalagret en ny, tom fil?
Elementens anteckningar, meddelanden och omdirigeringar samt slutet på adresser längre än 150 tecken går förlorade; den skadade filen sparas som Main.smt.damaged.</translation>
    </message>
    <message>
      <source>@MainMemoRebuilt</source>
      <extracomment>English: The memo file of the store was rebuilt: the texts of %s elements were lost.</extracomment>
      <translation>Datalagrets memofil har byggts om: texterna för %s element gick förlorade.</translation>
    </message>
    <message>
      <source>@ImgRecreated</source>
      <extracomment>English: The attached files table was damaged and was made anew (the old files are kept with ".damaged" added): the attached files will be downloaded again.</extracomment>
      <translation>Tabellen över bifogade filer var skadad och har skapats på nytt (de gamla filerna sparas med tillägget ".damaged"): de bifogade filerna laddas ned igen.</translation>
    </message>
    <message>
      <source>@AgentFileRewritten</source>
      <extracomment>English: The agent file %s was damaged: it was written again from the store.</extracomment>
      <translation>Agentfilen %s var skadad: den har skrivits om från datalagret.</translation>
    </message>
    <message>
      <source>@HalfMadeRemoved</source>
      <extracomment>English: %s elements left half made by an interrupted run were removed.</extracomment>
      <translation>%s element som lämnats halvfärdiga av en avbruten körning har tagits bort.</translation>
    </message>
    <message>
      <source>@DiskFull</source>
      <extracomment>English: The disk is full</extracomment>
      <translation>Disken är full</translation>
    </message>
    <message>
      <source>@DocumentTooLarge</source>
      <extracomment>English: Document larger than the largest size allowed (MaxDocumentMB)</extracomment>
      <translation>Dokumentet är större än den största tillåtna storleken (MaxDocumentMB)</translation>
    </message>
    <message>
      <source>@TransferTooLong</source>
      <extracomment>English: Transfer longer than the longest time allowed (MaxTransferSeconds)</extracomment>
      <translation>Överföringen tar längre tid än den längsta tillåtna tiden (MaxTransferSeconds)</translation>
    </message>
    <message>
      <source>@NearlyIdenticalCount</source>
      <extracomment>English: Nearly identical</extracomment>
      <translation>Nästan identiska</translation>
    </message>
    <message>
      <source>@PasswordKeptInFile</source>
      <extracomment>English: No keyring answered: the proxy password stays in %s, in the clear. Store it in a keyring with quillop-cli set-password, or remove it from the file.</extracomment>
      <translation>Ingen nyckelring svarade: proxylösenordet ligger kvar i %s i klartext. Spara det i en nyckelring med quillop-cli set-password, eller ta bort det från filen.</translation>
    </message>
    <message>
      <source>@PasswordsForSessionOnly</source>
      <extracomment>English: No keyring answered: passwords are kept for this session only and will have to be entered again next time.</extracomment>
      <translation>Ingen nyckelring svarade: lösenorden sparas endast under denna session och måste anges igen nästa gång.</translation>
    </message>
    <message>
      <source>@AlarmBalloonHintTitle</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Larm</translation>
    </message>
    <message>
      <source>@AlarmBalloonHint</source>
      <extracomment>English: %1s has been modified
%2s</extracomment>
      <translation>%1s har ändrats
%2s</translation>
    </message>
    <message>
      <source>@PackAborted</source>
      <extracomment>English: The packing or checking of the database did not finish.
The files have been restored.</extracomment>
      <translation>Komprimeringen eller kontrollen av databasen slutfördes inte.
Filerna har återställts.</translation>
    </message>
    <message>
      <source>@AskImgIncomplete</source>
      <extracomment>English: Are you sure you want to recreate IMG.DBF and IMG.SMT,
the files of the attached files database? They will be recreated empty.
To ask Quillop to download all the attached files
of your documents, select all the agents, show the grouped properties
and check "Analyze selected pages".</extracomment>
      <translation>Är du säker på att du vill återskapa IMG.DBF och IMG.SMT,
filerna i databasen för bifogade filer? De återskapas tomma.
För att låta Quillop ladda ned alla bifogade filer
i dina dokument markerar du alla agenter, visar de grupperade egenskaperna
och kryssar i "Analysera markerade sidor".</translation>
    </message>
    <message>
      <source>@MissingDBFiles</source>
      <extracomment>English: Some database files are missing.
In order to restore the backups,
or to start with an empty database,
we suggest you read the help that is
to open, section "Save and Restore".</extracomment>
      <translation>Vissa databasfiler saknas.
För att återställa säkerhetskopiorna
eller börja med en tom databas
föreslår vi att du läser hjälpen som
nu öppnas, avsnittet "Spara och återställ".</translation>
    </message>
    <message>
      <source>@AskToPack</source>
      <extracomment>English: You should compact your database. Do you agree?</extracomment>
      <translation>Du bör komprimera databasen. Vill du göra det?</translation>
    </message>
    <message>
      <source>@DesQuePossible</source>
      <extracomment>English: As soon as possible</extracomment>
      <translation>Så snart som möjligt</translation>
    </message>
    <message>
      <source>@StoreInUse</source>
      <extracomment>English: The store in %s is in use by another Quillop program (process %s).</extracomment>
      <translation>Datalagret i %s används av ett annat Quillop-program (process %s).</translation>
    </message>
    <message>
      <source>@Folder</source>
      <extracomment>English: Folder</extracomment>
      <translation>Mapp</translation>
    </message>
    <message>
      <source>@NewFolder</source>
      <extracomment>English: New folder</extracomment>
      <translation>Ny mapp</translation>
    </message>
    <message>
      <source>@AskDeleteAgent</source>
      <extracomment>English: Warning: this is an agent.
Do you want to delete all %d elements contained,
and their attached files?</extracomment>
      <translation>Varning: detta är en agent.
Vill du ta bort alla %d element den innehåller
och deras bifogade filer?</translation>
    </message>
    <message>
      <source>@AskConfirmDeleteAgent</source>
      <extracomment>English: Are you sure that you want to delete the agent "%s"?</extracomment>
      <translation>Är du säker på att du vill ta bort agenten "%s"?</translation>
    </message>
    <message>
      <source>@AskDeleteAttached</source>
      <extracomment>English: Do you want to delete the attached file %s?</extracomment>
      <translation>Vill du ta bort den bifogade filen %s?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContentForOne</source>
      <extracomment>English: You are about to delete %s.
Do you also want to delete the contents (%d elements)?</extracomment>
      <translation>Du håller på att ta bort %s.
Vill du även ta bort innehållet (%d element)?</translation>
    </message>
    <message>
      <source>@AskDelete</source>
      <extracomment>English: Do you want to delete %s?</extracomment>
      <translation>Vill du ta bort %s?</translation>
    </message>
    <message>
      <source>@AskDeleteAttachedFiles</source>
      <extracomment>English: Do you want to delete the %d attached files selected?</extracomment>
      <translation>Vill du ta bort de %d markerade bifogade filerna?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContent</source>
      <extracomment>English: You are about to delete %d selected elements.
Do you also want to delete their contents (%d elements)? </extracomment>
      <translation>Du håller på att ta bort %d markerade element.
Vill du även ta bort deras innehåll (%d element)? </translation>
    </message>
    <message>
      <source>@AskDeleteSelection</source>
      <extracomment>English: Do you want to delete the %d selected elements?</extracomment>
      <translation>Vill du ta bort de %d markerade elementen?</translation>
    </message>
    <message>
      <source>@NSelectedElements</source>
      <extracomment>English: the %d selected elements</extracomment>
      <translation>de %d markerade elementen</translation>
    </message>
    <message>
      <source>@AskToActivate</source>
      <extracomment>English: You are about to activate %s.
Do you also want to activate their contents (%d elements)?</extracomment>
      <translation>Du håller på att aktivera %s.
Vill du även aktivera deras innehåll (%d element)?</translation>
    </message>
    <message>
      <source>@AskToDeActivate</source>
      <extracomment>English: You are about to deactivate %s.
Do you also want to deactivate the contents (%d elements)?</extracomment>
      <translation>Du håller på att inaktivera %s.
Vill du även inaktivera innehållet (%d element)?</translation>
    </message>
    <message>
      <source>@AskToRefresh</source>
      <extracomment>English: You are about to refresh %s.
Do you also want to refresh the contents (%d elements)?</extracomment>
      <translation>Du håller på att uppdatera %s.
Vill du även uppdatera innehållet (%d element)?</translation>
    </message>
    <message>
      <source>@MarkRead</source>
      <extracomment>English: You are about to mark as %s %s.</extracomment>
      <translation>Du håller på att markera som %s: %s.</translation>
    </message>
    <message>
      <source>@MarkReadSelection</source>
      <extracomment>English: You are about to mark as %s the %d selected elements.</extracomment>
      <translation>Du håller på att markera som %s: de %d markerade elementen.</translation>
    </message>
    <message>
      <source>@MarkReadAsk</source>
      <extracomment>English: Do you also want to mark as %s contents (%d elements)?</extracomment>
      <translation>Vill du även markera innehållet som %s (%d element)?</translation>
    </message>
    <message>
      <source>@Read</source>
      <extracomment>English: read</extracomment>
      <translation>läst</translation>
    </message>
    <message>
      <source>@NotRead</source>
      <extracomment>English: not read</extracomment>
      <translation>oläst</translation>
    </message>
    <message>
      <source>@ReadMany</source>
      <extracomment>English: read</extracomment>
      <translation>lästa</translation>
    </message>
    <message>
      <source>@NotReadMany</source>
      <extracomment>English: not read</extracomment>
      <translation>olästa</translation>
    </message>
    <message>
      <source>@AlertNoMoreNotRead</source>
      <extracomment>English: No more unread documents</extracomment>
      <translation>Inga fler olästa dokument</translation>
    </message>
    <message>
      <source>@AlertNoMoreNew</source>
      <extracomment>English: No more new documents</extracomment>
      <translation>Inga fler nya dokument</translation>
    </message>
    <message>
      <source>@QuestionOuvrirAgent</source>
      <extracomment>English: This document is in %s
Do you wish to open this agent
in order to see the document?</extracomment>
      <translation>Dokumentet finns i %s
Vill du öppna denna agent
för att se dokumentet?</translation>
    </message>
    <message>
      <source>@Activate</source>
      <extracomment>English: Activate</extracomment>
      <translation>Aktivera</translation>
    </message>
    <message>
      <source>@Inactivate</source>
      <extracomment>English: Deactivate</extracomment>
      <translation>Inaktivera</translation>
    </message>
    <message>
      <source>@CertificateRejected</source>
      <extracomment>English: The server's certificate was not accepted</extracomment>
      <translation>Serverns certifikat godkändes inte</translation>
    </message>
    <message>
      <source>@Progress</source>
      <extracomment>English: Progress</extracomment>
      <translation>Förlopp</translation>
    </message>
    <message>
      <source>@KBs</source>
      <extracomment>English: KB/s</extracomment>
      <translation>kB/s</translation>
    </message>
    <message>
      <source>@LeadingDocs</source>
      <extracomment>English: Remaining files</extracomment>
      <translation>Återstående filer</translation>
    </message>
    <message>
      <source>@LeadingImgs</source>
      <extracomment>English: Remaining images</extracomment>
      <translation>Återstående bilder</translation>
    </message>
    <message>
      <source>@Nouveaux</source>
      <extracomment>English: New</extracomment>
      <translation>Nya</translation>
    </message>
    <message>
      <source>@Nouvelles</source>
      <extracomment>English: New</extracomment>
      <translation>Nya</translation>
    </message>
    <message>
      <source>@Modifies</source>
      <extracomment>English: Modified</extracomment>
      <translation>Ändrade</translation>
    </message>
    <message>
      <source>@Modifiees</source>
      <extracomment>English: Modified</extracomment>
      <translation>Ändrade</translation>
    </message>
    <message>
      <source>@NonModifies</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Oförändrade</translation>
    </message>
    <message>
      <source>@NonModifiees</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Oförändrade</translation>
    </message>
    <message>
      <source>@Errors</source>
      <extracomment>English: Errors</extracomment>
      <translation>Fel</translation>
    </message>
    <message>
      <source>@Connected</source>
      <extracomment>English: Connected</extracomment>
      <translation>Ansluten</translation>
    </message>
    <message>
      <source>@Dialing</source>
      <extracomment>English: Dialing...</extracomment>
      <translation>Ringer upp...</translation>
    </message>
    <message>
      <source>@NotConnected</source>
      <extracomment>English: Not connected</extracomment>
      <translation>Inte ansluten</translation>
    </message>
    <message>
      <source>@NoEntry</source>
      <extracomment>English: No entry selected in directory</extracomment>
      <translation>Ingen post vald i katalogen</translation>
    </message>
    <message>
      <source>@HangedUp</source>
      <extracomment>English: Hung up</extracomment>
      <translation>Nedkopplad</translation>
    </message>
    <message>
      <source>@LastConnection</source>
      <extracomment>English: Last connection:</extracomment>
      <translation>Senaste anslutning:</translation>
    </message>
    <message>
      <source>@ConnectionOver</source>
      <extracomment>English: Connection is over</extracomment>
      <translation>Anslutningen är avslutad</translation>
    </message>
    <message>
      <source>@LastConnectDuration</source>
      <extracomment>English: Duration of last connection: %d minutes</extracomment>
      <translation>Längd på senaste anslutning: %d minuter</translation>
    </message>
    <message>
      <source>@Running</source>
      <extracomment>English: Running</extracomment>
      <translation>Körs</translation>
    </message>
    <message>
      <source>@InformationSent</source>
      <extracomment>English: Data sent</extracomment>
      <translation>Data skickade</translation>
    </message>
    <message>
      <source>@Error</source>
      <extracomment>English: Error</extracomment>
      <translation>Fel</translation>
    </message>
    <message>
      <source>@NotModified</source>
      <extracomment>English: Document hasn't been modified</extracomment>
      <translation>Dokumentet har inte ändrats</translation>
    </message>
    <message>
      <source>@ContinueDownloadFrom</source>
      <extracomment>English: Continue download from %s</extracomment>
      <translation>Fortsätt nedladdningen från %s</translation>
    </message>
    <message>
      <source>@PerhapsModified</source>
      <extracomment>English: Document was maybe modified, downloading</extracomment>
      <translation>Dokumentet kan ha ändrats, laddar ned</translation>
    </message>
    <message>
      <source>@NotOnDisk</source>
      <extracomment>English: Document not yet downloaded, downloading</extracomment>
      <translation>Dokumentet är inte nedladdat än, laddar ned</translation>
    </message>
    <message>
      <source>@PartiallyDownloaded</source>
      <extracomment>English: The document is already partially loaded, continue</extracomment>
      <translation>Dokumentet är redan delvis nedladdat, fortsätter</translation>
    </message>
    <message>
      <source>@TooMuchRedir</source>
      <extracomment>English: Too many redirections, cancel download</extracomment>
      <translation>För många omdirigeringar, nedladdningen avbryts</translation>
    </message>
    <message>
      <source>@Incomplete</source>
      <extracomment>English: Incomplete download</extracomment>
      <translation>Ofullständig nedladdning</translation>
    </message>
    <message>
      <source>@Different</source>
      <extracomment>English: Downloaded document is different from the old one</extracomment>
      <translation>Det nedladdade dokumentet skiljer sig från det gamla</translation>
    </message>
    <message>
      <source>@NearlyIdentical</source>
      <extracomment>English: Dowloaded document is nearly identical to the old one</extracomment>
      <translation>Det nedladdade dokumentet är nästan identiskt med det gamla</translation>
    </message>
    <message>
      <source>@Identical</source>
      <extracomment>English: Downloaded document is identical to the old one</extracomment>
      <translation>Det nedladdade dokumentet är identiskt med det gamla</translation>
    </message>
    <message>
      <source>@CannotWriteFile</source>
      <extracomment>English: The downloaded data cannot be written to %s: %s</extracomment>
      <translation>Nedladdade data kan inte skrivas till %s: %s</translation>
    </message>
    <message>
      <source>@BadAddress</source>
      <extracomment>English: The address holds a line break or a NUL and is not requested</extracomment>
      <translation>Adressen innehåller en radbrytning eller ett NUL-tecken och begärs inte</translation>
    </message>
    <message>
      <source>@NotAvailableOffLine</source>
      <extracomment>English: Not available offline</extracomment>
      <translation>Inte tillgänglig offline</translation>
    </message>
    <message>
      <source>@CantFindFreePortForHtml</source>
      <extracomment>English: Quillop did not find a free port between %d and %d for its internal work.
The display of some HTML pages using Java could be incomplete.
Error message: %s</extracomment>
      <translation>Quillop hittade ingen ledig port mellan %d och %d för sitt interna arbete.
Visningen av vissa HTML-sidor som använder Java kan bli ofullständig.
Felmeddelande: %s</translation>
    </message>
    <message>
      <source>@PortOccupe</source>
      <extracomment>English: The port %d is in use.
Message : %s
Quillop can't reply to other applications there</extracomment>
      <translation>Porten %d används redan.
Meddelande: %s
Quillop kan inte svara andra program där</translation>
    </message>
    <message>
      <source>@ColName</source>
      <extracomment>English: Name</extracomment>
      <translation>Namn</translation>
    </message>
    <message>
      <source>@ColType</source>
      <extracomment>English: Type</extracomment>
      <translation>Typ</translation>
    </message>
    <message>
      <source>@ColModified</source>
      <extracomment>English: Modified</extracomment>
      <translation>Ändrad</translation>
    </message>
    <message>
      <source>@ColToVerify</source>
      <extracomment>English: Verify</extracomment>
      <translation>Nästa kontroll</translation>
    </message>
    <message>
      <source>@ColVerified</source>
      <extracomment>English: Verified</extracomment>
      <translation>Kontrollerad</translation>
    </message>
    <message>
      <source>@ColSize</source>
      <extracomment>English: Size</extracomment>
      <translation>Storlek</translation>
    </message>
    <message>
      <source>@ColURL</source>
      <extracomment>English: Address</extracomment>
      <translation>Adress</translation>
    </message>
    <message>
      <source>@ColState</source>
      <extracomment>English: State</extracomment>
      <translation>Tillstånd</translation>
    </message>
    <message>
      <source>@Occurrences</source>
      <extracomment>English: Occurrences</extracomment>
      <translation>Förekomster</translation>
    </message>
    <message>
      <source>@Welcome</source>
      <extracomment>English: Welcome</extracomment>
      <translation>Välkommen</translation>
    </message>
    <message>
      <source>@Oui</source>
      <extracomment>English: Yes</extracomment>
      <translation>Ja</translation>
    </message>
    <message>
      <source>@Non</source>
      <extracomment>English: No</extracomment>
      <translation>Nej</translation>
    </message>
    <message>
      <source>@Once</source>
      <extracomment>English: Once</extracomment>
      <translation>En gång</translation>
    </message>
    <message>
      <source>@LastUsedBy</source>
      <extracomment>English: Last used by</extracomment>
      <translation>Senast använd av</translation>
    </message>
    <message>
      <source>@NDaysAgo</source>
      <extracomment>English: %s ago</extracomment>
      <translation>för %s sedan</translation>
    </message>
    <message>
      <source>@NDaysPrevious</source>
      <extracomment>English: Previous %s before</extracomment>
      <translation>Föregående %s tidigare</translation>
    </message>
    <message>
      <source>@DateIn</source>
      <extracomment>English: In %s</extracomment>
      <translation>Om %s</translation>
    </message>
    <message>
      <source>@ManualHintRefresh</source>
      <extracomment>English: The document is checked when you ask for "Refresh"</extracomment>
      <translation>Dokumentet kontrolleras när du begär "Uppdatera"</translation>
    </message>
    <message>
      <source>@Inactivated</source>
      <extracomment>English: Deactivated</extracomment>
      <translation>Inaktiverad</translation>
    </message>
    <message>
      <source>@NotReadNoRefresh</source>
      <extracomment>English: No refreshment as long as not read</extracomment>
      <translation>Ingen uppdatering så länge det inte är läst</translation>
    </message>
    <message>
      <source>@More</source>
      <extracomment>English: more</extracomment>
      <translation>mer</translation>
    </message>
    <message>
      <source>@Less</source>
      <extracomment>English: less</extracomment>
      <translation>mindre</translation>
    </message>
    <message>
      <source>@AgentNameCantChange</source>
      <extracomment>English: An agent name can't change while downloading,
stop them first.</extracomment>
      <translation>Ett agentnamn kan inte ändras under nedladdning,
stoppa nedladdningarna först.</translation>
    </message>
    <message>
      <source>@NouvelleAdresse</source>
      <extracomment>English: New address</extracomment>
      <translation>Ny adress</translation>
    </message>
    <message>
      <source>@SaveAs</source>
      <extracomment>English: Save as...</extracomment>
      <translation>Spara som...</translation>
    </message>
    <message>
      <source>@SaveAsFilter</source>
      <extracomment>English: Html files|*.htm,*.html,*.shtml|Text files|*.txt,*.doc|Image files|*.gif,*.jpg,*.jpeg,*.png|All types|*.*</extracomment>
      <translation>HTML-filer|*.htm,*.html,*.shtml|Textfiler|*.txt,*.doc|Bildfiler|*.gif,*.jpg,*.jpeg,*.png|Alla typer|*.*</translation>
    </message>
    <message>
      <source>@AskOpenIncomplete</source>
      <extracomment>English: The element you intend to open is incomplete.
Do you wish to show the partially downloaded file ?</extracomment>
      <translation>Elementet du vill öppna är ofullständigt.
Vill du visa den delvis nedladdade filen?</translation>
    </message>
    <message>
      <source>@CantOpenPostRequest</source>
      <extracomment>English: This page is a post request, the external browser can't open it</extracomment>
      <translation>Den här sidan är en POST-begäran, den externa webbläsaren kan inte öppna den</translation>
    </message>
    <message>
      <source>@Proprietes</source>
      <extracomment>English: Properties</extracomment>
      <translation>Egenskaper</translation>
    </message>
    <message>
      <source>@ProprietesGroupees</source>
      <extracomment>English: Grouped properties: %d elements selected</extracomment>
      <translation>Grupperade egenskaper: %d element markerade</translation>
    </message>
    <message>
      <source>@AskSlideShow</source>
      <extracomment>English: This process makes it possible, for example, to make an automatic presentation of sites.
The pages will process until you press the escape key.</extracomment>
      <translation>Med denna funktion kan du till exempel visa en automatisk presentation av webbplatser.
Sidorna visas tills du trycker på Esc-tangenten.</translation>
    </message>
    <message>
      <source>@OnlyIfActive</source>
      <extracomment>English: only if active</extracomment>
      <translation>endast om aktiv</translation>
    </message>
    <message>
      <source>@AlarmIf</source>
      <extracomment>English: Alarm if</extracomment>
      <translation>Larm om</translation>
    </message>
    <message>
      <source>@AskCopyExecute</source>
      <extracomment>English: The file is copied into %s
in order to run it there.
Remember to erase the file afterwards.</extracomment>
      <translation>Filen kopieras till %s
för att köras där.
Kom ihåg att radera filen efteråt.</translation>
    </message>
    <message>
      <source>@ComparedTo</source>
      <extracomment>English: Compared to</extracomment>
      <translation>Jämfört med</translation>
    </message>
    <message>
      <source>@PopupDeleteSelectedVersion</source>
      <extracomment>English: Delete selected version</extracomment>
      <translation>Ta bort markerad version</translation>
    </message>
    <message>
      <source>@ElemDownloadBegin</source>
      <extracomment>English: Downloading started %s ago
 %d%% done</extracomment>
      <translation>Nedladdningen startade för %s sedan
 %d%% klart</translation>
    </message>
    <message>
      <source>@InBL</source>
      <extracomment>English: Document in black list</extracomment>
      <translation>Dokument i svart lista</translation>
    </message>
    <message>
      <source>@DayTip</source>
      <extracomment>English: Tip of the day</extracomment>
      <translation>Dagens tips</translation>
    </message>
    <message>
      <source>@NextTip</source>
      <extracomment>English: Next tip</extracomment>
      <translation>Nästa tips</translation>
    </message>
    <message>
      <source>@Stats</source>
      <extracomment>English: Statistics</extracomment>
      <translation>Statistik</translation>
    </message>
    <message>
      <source>@News</source>
      <extracomment>English: The News</extracomment>
      <translation>Nyheter</translation>
    </message>
    <message>
      <source>@HomeWelcome</source>
      <extracomment>English: Quillop home</extracomment>
      <translation>Quillops startsida</translation>
    </message>
    <message>
      <source>@NumberOfFiles</source>
      <extracomment>English: Number of files</extracomment>
      <translation>Antal filer</translation>
    </message>
    <message>
      <source>@DetailNumberOfFiles</source>
      <extracomment>English: %d documents and&lt;br&gt;%d attached files</extracomment>
      <translation>%d dokument och&lt;br&gt;%d bifogade filer</translation>
    </message>
    <message>
      <source>@Object</source>
      <extracomment>English: object</extracomment>
      <translation>objekt</translation>
    </message>
    <message>
      <source>@Objects</source>
      <extracomment>English: objects</extracomment>
      <translation>objekt</translation>
    </message>
    <message>
      <source>@ObjectsSelected</source>
      <extracomment>English: selected objects</extracomment>
      <translation>markerade objekt</translation>
    </message>
    <message>
      <source>@Title</source>
      <extracomment>English: Document data</extracomment>
      <translation>Dokumentdata</translation>
    </message>
    <message>
      <source>@Properties</source>
      <extracomment>English: Properties</extracomment>
      <translation>Egenskaper</translation>
    </message>
    <message>
      <source>@State</source>
      <extracomment>English: State</extracomment>
      <translation>Tillstånd</translation>
    </message>
    <message>
      <source>@Links</source>
      <extracomment>English: Links</extracomment>
      <translation>Länkar</translation>
    </message>
    <message>
      <source>@Comm</source>
      <extracomment>English: Communication</extracomment>
      <translation>Kommunikation</translation>
    </message>
    <message>
      <source>@DocName</source>
      <extracomment>English: Document name</extracomment>
      <translation>Dokumentnamn</translation>
    </message>
    <message>
      <source>@Notes</source>
      <extracomment>English: Notes</extracomment>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>@Type</source>
      <extracomment>English: Type</extracomment>
      <translation>Typ</translation>
    </message>
    <message>
      <source>@Status</source>
      <extracomment>English: Status</extracomment>
      <translation>Status</translation>
    </message>
    <message>
      <source>@Refresh</source>
      <extracomment>English: Refresh</extracomment>
      <translation>Uppdatering</translation>
    </message>
    <message>
      <source>@Alarm</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Larm</translation>
    </message>
    <message>
      <source>@Never</source>
      <extracomment>English: Never</extracomment>
      <translation>Aldrig</translation>
    </message>
    <message>
      <source>@NextChange</source>
      <extracomment>English: On next change</extracomment>
      <translation>Vid nästa ändring</translation>
    </message>
    <message>
      <source>@EachChange</source>
      <extracomment>English: On each change</extracomment>
      <translation>Vid varje ändring</translation>
    </message>
    <message>
      <source>@ThenEach</source>
      <extracomment>English: after modification, then every</extracomment>
      <translation>efter ändring, sedan med intervall</translation>
    </message>
    <message>
      <source>@Download</source>
      <extracomment>English: Use</extracomment>
      <translation>Använd</translation>
    </message>
    <message>
      <source>@Pictures</source>
      <extracomment>English: Pictures</extracomment>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>@Cookies</source>
      <extracomment>English: Cookies</extracomment>
      <translation>Kakor</translation>
    </message>
    <message>
      <source>@Scripts</source>
      <extracomment>English: Scripts</extracomment>
      <translation>Skript</translation>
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
      <translation>Tillåt popupfönster</translation>
    </message>
    <message>
      <source>@PreviousVer</source>
      <extracomment>English: Old versions to keep</extracomment>
      <translation>Gamla versioner att spara</translation>
    </message>
    <message>
      <source>@Depth</source>
      <extracomment>English: Depth</extracomment>
      <translation>Djup</translation>
    </message>
    <message>
      <source>@Follow</source>
      <extracomment>English: Follow</extracomment>
      <translation>Följ</translation>
    </message>
    <message>
      <source>@But</source>
      <extracomment>English: But</extracomment>
      <translation>Utom</translation>
    </message>
    <message>
      <source>@LastModified</source>
      <extracomment>English: Modified on</extracomment>
      <translation>Ändrad</translation>
    </message>
    <message>
      <source>@LastDownload</source>
      <extracomment>English: Downloaded on</extracomment>
      <translation>Nedladdad</translation>
    </message>
    <message>
      <source>@LastVerified</source>
      <extracomment>English: Verified on</extracomment>
      <translation>Kontrollerad</translation>
    </message>
    <message>
      <source>@NextVerify</source>
      <extracomment>English: Next verify on</extracomment>
      <translation>Nästa kontroll</translation>
    </message>
    <message>
      <source>@Size</source>
      <extracomment>English: Size</extracomment>
      <translation>Storlek</translation>
    </message>
    <message>
      <source>@OldVer</source>
      <extracomment>English: Old versions</extracomment>
      <translation>Gamla versioner</translation>
    </message>
    <message>
      <source>@Frames</source>
      <extracomment>English: Frames and redirections</extracomment>
      <translation>Ramar och omdirigeringar</translation>
    </message>
    <message>
      <source>@Address</source>
      <extracomment>English: Address</extracomment>
      <translation>Adress</translation>
    </message>
    <message>
      <source>@Advanced</source>
      <extracomment>English: Advanced</extracomment>
      <translation>Avancerat</translation>
    </message>
    <message>
      <source>@Hide</source>
      <extracomment>English: Hide</extracomment>
      <translation>Dölj</translation>
    </message>
    <message>
      <source>@Show</source>
      <extracomment>English: Show</extracomment>
      <translation>Visa</translation>
    </message>
    <message>
      <source>@IgnoreSmallChanges</source>
      <extracomment>English: Ignore numerical changes</extracomment>
      <translation>Ignorera numeriska ändringar</translation>
    </message>
    <message>
      <source>@Grouped</source>
      <extracomment>English: Grouped</extracomment>
      <translation>Grupperade</translation>
    </message>
    <message>
      <source>@Submit</source>
      <extracomment>English: Accept changes</extracomment>
      <translation>Godkänn ändringar</translation>
    </message>
    <message>
      <source>@Cancel</source>
      <extracomment>English: Cancel</extracomment>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>@Periodic</source>
      <extracomment>English: Periodic</extracomment>
      <translation>Periodisk</translation>
    </message>
    <message>
      <source>@RedirectedTo</source>
      <extracomment>English: Redirected to</extracomment>
      <translation>Omdirigerad till</translation>
    </message>
    <message>
      <source>@Incomplet</source>
      <extracomment>English: Incomplete</extracomment>
      <translation>Ofullständig</translation>
    </message>
    <message>
      <source>@PreviouslyModified</source>
      <extracomment>English: Previously modified on</extracomment>
      <translation>Tidigare ändrad</translation>
    </message>
    <message>
      <source>@PreviouslyVerified</source>
      <extracomment>English: Previously verified on</extracomment>
      <translation>Tidigare kontrollerad</translation>
    </message>
    <message>
      <source>@From</source>
      <extracomment>English: From</extracomment>
      <translation>Från</translation>
    </message>
    <message>
      <source>@Charges</source>
      <extracomment>English: downloaded</extracomment>
      <translation>nedladdat</translation>
    </message>
    <message>
      <source>@TailleInconnue</source>
      <extracomment>English: Unknown size</extracomment>
      <translation>Okänd storlek</translation>
    </message>
    <message>
      <source>@DansBlackList</source>
      <extracomment>English: In black list</extracomment>
      <translation>I svart lista</translation>
    </message>
    <message>
      <source>@Information</source>
      <extracomment>English: Information</extracomment>
      <translation>Information</translation>
    </message>
    <message>
      <source>@FieldNotManaged</source>
      <extracomment>English: Field %s not managed</extracomment>
      <translation>Fältet %s hanteras inte</translation>
    </message>
    <message>
      <source>@Vignettes</source>
      <extracomment>English: Vignettes</extracomment>
      <translation>Miniatyrer</translation>
    </message>
    <message>
      <source>@FromPage</source>
      <extracomment>English: From the page</extracomment>
      <translation>Från sidan</translation>
    </message>
    <message>
      <source>@FromSite</source>
      <extracomment>English: From the site</extracomment>
      <translation>Från webbplatsen</translation>
    </message>
    <message>
      <source>@FromServer</source>
      <extracomment>English: From the server</extracomment>
      <translation>Från servern</translation>
    </message>
    <message>
      <source>@FromAgent</source>
      <extracomment>English: From the agent</extracomment>
      <translation>Från agenten</translation>
    </message>
    <message>
      <source>@FromOpenedAgents</source>
      <extracomment>English: From opened agents</extracomment>
      <translation>Från öppna agenter</translation>
    </message>
    <message>
      <source>@All</source>
      <extracomment>English: All</extracomment>
      <translation>Alla</translation>
    </message>
    <message>
      <source>@Vide</source>
      <extracomment>English: empty</extracomment>
      <translation>tom</translation>
    </message>
    <message>
      <source>@Link</source>
      <extracomment>English: Link</extracomment>
      <translation>Länk</translation>
    </message>
    <message>
      <source>@FileModified</source>
      <extracomment>English: The file has been modified, downloading</extracomment>
      <translation>Filen har ändrats, laddar ned</translation>
    </message>
    <message>
      <source>@FolderChanged</source>
      <extracomment>English: Folder's content has changed</extracomment>
      <translation>Mappens innehåll har ändrats</translation>
    </message>
    <message>
      <source>@FolderNotChanged</source>
      <extracomment>English: Folder's content has not changed</extracomment>
      <translation>Mappens innehåll har inte ändrats</translation>
    </message>
    <message>
      <source>@EmptyFolder</source>
      <extracomment>English: Folder is empty, or file is missing</extracomment>
      <translation>Mappen är tom, eller så saknas filen</translation>
    </message>
    <message>
      <source>@DownloadFinished</source>
      <extracomment>English: Download finished</extracomment>
      <translation>Nedladdningen slutförd</translation>
    </message>
    <message>
      <source>@DownloadAborted</source>
      <extracomment>English: Download aborted</extracomment>
      <translation>Nedladdningen avbruten</translation>
    </message>
    <message>
      <source>@FileHasHost</source>
      <extracomment>English: A local address with a host name (a share of another machine) has no meaning here</extracomment>
      <translation>En lokal adress med ett värdnamn (en resurs på en annan dator) har ingen betydelse här</translation>
    </message>
    <message>
      <source>@UnsafeAddress</source>
      <extracomment>English: The address holds a line break or a null character</extracomment>
      <translation>Adressen innehåller en radbrytning eller ett nolltecken</translation>
    </message>
    <message>
      <source>@SearchFound01Time</source>
      <extracomment>English: "%s" found %d time</extracomment>
      <translation>"%s" hittades %d gång</translation>
    </message>
    <message>
      <source>@SearchFoundNTimes</source>
      <extracomment>English: "%s" found %d times</extracomment>
      <translation>"%s" hittades %d gånger</translation>
    </message>
    <message>
      <source>@SearchNotFound</source>
      <extracomment>English: "%s" not found</extracomment>
      <translation>"%s" hittades inte</translation>
    </message>
    <message>
      <source>@SearchCancelled</source>
      <extracomment>English: "%s" found, search cancelled</extracomment>
      <translation>"%s" hittades, sökningen avbröts</translation>
    </message>
    <message>
      <source>@Resultats</source>
      <extracomment>English: Results</extracomment>
      <translation>Resultat</translation>
    </message>
    <message>
      <source>@RechercheDe</source>
      <extracomment>English: Search of</extracomment>
      <translation>Sökning efter</translation>
    </message>
    <message>
      <source>@SearchOccurrencesFound</source>
      <extracomment>English: Occurrences: %d</extracomment>
      <translation>Förekomster: %d</translation>
    </message>
    <message>
      <source>@NNewWords</source>
      <extracomment>English: %d new words in the last update</extracomment>
      <translation>%d nya ord i den senaste uppdateringen</translation>
    </message>
    <message>
      <source>@SearchOf</source>
      <extracomment>English: Search of</extracomment>
      <translation>Sökning efter</translation>
    </message>
    <message>
      <source>@InCode</source>
      <extracomment>English: (in code)</extracomment>
      <translation>(i koden)</translation>
    </message>
    <message>
      <source>@In</source>
      <extracomment>English: in</extracomment>
      <translation>i</translation>
    </message>
    <message>
      <source>@Pages</source>
      <extracomment>English: pages</extracomment>
      <translation>sidor</translation>
    </message>
    <message>
      <source>@Titles</source>
      <extracomment>English: titles</extracomment>
      <translation>titlar</translation>
    </message>
    <message>
      <source>@Addresses</source>
      <extracomment>English: addresses</extracomment>
      <translation>adresser</translation>
    </message>
    <message>
      <source>@Counting</source>
      <extracomment>English: by counting the occurrences</extracomment>
      <translation>med räkning av förekomsterna</translation>
    </message>
    <message>
      <source>@NotCounting</source>
      <extracomment>English: without counting the occurrences</extracomment>
      <translation>utan räkning av förekomsterna</translation>
    </message>
    <message>
      <source>@Element</source>
      <extracomment>English: element</extracomment>
      <translation>element</translation>
    </message>
    <message>
      <source>@Elements</source>
      <extracomment>English: elements</extracomment>
      <translation>element</translation>
    </message>
    <message>
      <source>@Suspend</source>
      <extracomment>English: Suspend</extracomment>
      <translation>Pausa</translation>
    </message>
    <message>
      <source>@Continue</source>
      <extracomment>English: Continue</extracomment>
      <translation>Fortsätt</translation>
    </message>
    <message>
      <source>@PleaseStopDownloads</source>
      <extracomment>English: Please finish the current downloads before packing.</extracomment>
      <translation>Slutför de pågående nedladdningarna före komprimeringen.</translation>
    </message>
    <message>
      <source>@ConfirmPack</source>
      <extracomment>English: You are about to compact the database.
This operation removes the images, scripts etc which are no longer useful,
and empties the recycle bin.</extracomment>
      <translation>Du håller på att komprimera databasen.
Denna åtgärd tar bort bilder, skript osv. som inte längre behövs
och tömmer papperskorgen.</translation>
    </message>
    <message>
      <source>@PackingDB</source>
      <extracomment>English: Packing of the database</extracomment>
      <translation>Komprimering av databasen</translation>
    </message>
    <message>
      <source>@DeletingUnusedAttachedFiles</source>
      <extracomment>English: Deletion of unused attached files</extracomment>
      <translation>Borttagning av oanvända bifogade filer</translation>
    </message>
    <message>
      <source>@Agent</source>
      <extracomment>English: Agent</extracomment>
      <translation>Agent</translation>
    </message>
    <message>
      <source>@TooMuchFilesInDir</source>
      <extracomment>English: The agent %s has %d documents</extracomment>
      <translation>Agenten %s har %d dokument</translation>
    </message>
    <message>
      <source>@TooMuchImgsInDir</source>
      <extracomment>English: The agent %s has %d attached files</extracomment>
      <translation>Agenten %s har %d bifogade filer</translation>
    </message>
    <message>
      <source>@TooMuchFilesEnd</source>
      <extracomment>English: These folders are on a FAT file system, which holds at most 32768 files in a folder and slows down well before. Move these agents to a disk with another file system (ext4, NTFS...) or split them into several agents.</extracomment>
      <translation>Dessa mappar ligger på ett FAT-filsystem, som rymmer högst 32768 filer per mapp och blir långsamt långt innan dess. Flytta dessa agenter till en disk med ett annat filsystem (ext4, NTFS...) eller dela upp dem i flera agenter.</translation>
    </message>
    <message>
      <source>@CleaningTrash</source>
      <extracomment>English: Emptying recycle bin</extracomment>
      <translation>Tömmer papperskorgen</translation>
    </message>
    <message>
      <source>@CleaningImg</source>
      <extracomment>English: Deleting useless attached files</extracomment>
      <translation>Tar bort onödiga bifogade filer</translation>
    </message>
    <message>
      <source>@MainDocuments</source>
      <extracomment>English: Main documents</extracomment>
      <translation>Huvuddokument</translation>
    </message>
    <message>
      <source>@AttachedFiles</source>
      <extracomment>English: Attached files</extracomment>
      <translation>Bifogade filer</translation>
    </message>
    <message>
      <source>@AskRebuildStructure</source>
      <extracomment>English: This operation will reproduce the structure of the server starting with the selected page,
by moving the pages of the same site found in all of the agents.
If these pages contain pages of other sites, they will be moved too.
To return to the preceeding structure, you will have replace the elements manually.
Do you want to carry out the reorganization? </extracomment>
      <translation>Denna åtgärd återskapar serverns struktur med början i den markerade sidan
genom att flytta de sidor från samma webbplats som finns i alla agenter.
Om dessa sidor innehåller sidor från andra webbplatser flyttas även de.
För att återgå till den tidigare strukturen måste du flytta tillbaka elementen manuellt.
Vill du genomföra omorganiseringen? </translation>
    </message>
    <message>
      <source>@AbortCurrentOperation</source>
      <extracomment>English: Are you sure you want to abort
the current operation?</extracomment>
      <translation>Är du säker på att du vill avbryta
den pågående åtgärden?</translation>
    </message>
    <message>
      <source>@PackCancelled</source>
      <extracomment>English: Packing was stopped; the store is as it was before the copy.</extracomment>
      <translation>Komprimeringen stoppades; datalagret är som det var före kopieringen.</translation>
    </message>
    <message>
      <source>@AskRestore</source>
      <extracomment>English: Do you want to restore the selected elements?
They will be placed in %s</extracomment>
      <translation>Vill du återställa de markerade elementen?
De placeras i %s</translation>
    </message>
    <message>
      <source>@AlertTrash</source>
      <extracomment>English: The recycle bin is emptied when packing</extracomment>
      <translation>Papperskorgen töms vid komprimering</translation>
    </message>
    <message>
      <source>@SaveZip</source>
      <extracomment>English: Save data to an archive</extracomment>
      <translation>Spara data i ett arkiv</translation>
    </message>
    <message>
      <source>@LoadZip</source>
      <extracomment>English: Import data from an archive</extracomment>
      <translation>Importera data från ett arkiv</translation>
    </message>
    <message>
      <source>@LoadZipFilter</source>
      <extracomment>English: Qlz files|*.qlz</extracomment>
      <translation>Qlz-filer|*.qlz</translation>
    </message>
    <message>
      <source>@NumOfElements</source>
      <extracomment>English: %d elements</extracomment>
      <translation>%d element</translation>
    </message>
    <message>
      <source>@NewerElements</source>
      <extracomment>English: %d new</extracomment>
      <translation>%d nya</translation>
    </message>
    <message>
      <source>@NumOfAttached</source>
      <extracomment>English: %d attached</extracomment>
      <translation>%d bifogade</translation>
    </message>
    <message>
      <source>@NewerAttached</source>
      <extracomment>English: %d newer attached</extracomment>
      <translation>%d nyare bifogade</translation>
    </message>
    <message>
      <source>@Importing</source>
      <extracomment>English: Importing %s</extracomment>
      <translation>Importerar %s</translation>
    </message>
    <message>
      <source>@Uncompressing</source>
      <extracomment>English: Uncompressing</extracomment>
      <translation>Packar upp</translation>
    </message>
    <message>
      <source>@ImportedOn</source>
      <extracomment>English: Imported on %s</extracomment>
      <translation>Importerad den %s</translation>
    </message>
    <message>
      <source>@ImportingAttached</source>
      <extracomment>English: Importing attached file %s</extracomment>
      <translation>Importerar bifogad fil %s</translation>
    </message>
    <message>
      <source>@Exporting</source>
      <extracomment>English: Exporting...Preparing the documents list...</extracomment>
      <translation>Exporterar... Förbereder dokumentlistan...</translation>
    </message>
    <message>
      <source>@ExportingAttached</source>
      <extracomment>English: Exporting attached files...</extracomment>
      <translation>Exporterar bifogade filer...</translation>
    </message>
    <message>
      <source>@FileNofM</source>
      <extracomment>English: File %1d of %2d</extracomment>
      <translation>Fil %1d av %2d</translation>
    </message>
    <message>
      <source>@ZippingData</source>
      <extracomment>English: Exporting...Zipping the data...</extracomment>
      <translation>Exporterar... Zippar data...</translation>
    </message>
    <message>
      <source>@NumberOfFilesToExport</source>
      <extracomment>English: Number of file to export: %d</extracomment>
      <translation>Antal filer att exportera: %d</translation>
    </message>
    <message>
      <source>@EstimatedSize</source>
      <extracomment>English: Estimated size: %s</extracomment>
      <translation>Uppskattad storlek: %s</translation>
    </message>
    <message>
      <source>@AbortExport</source>
      <extracomment>English: Do you want to abort the running operation?</extracomment>
      <translation>Vill du avbryta den pågående åtgärden?</translation>
    </message>
    <message>
      <source>@NDocumentToExport</source>
      <extracomment>English: %d documents to be exported, and their attached files</extracomment>
      <translation>%d dokument att exportera, och deras bifogade filer</translation>
    </message>
    <message>
      <source>@WarningBigIndex</source>
      <extracomment>English: Warning: an index containing too many links will be slow to open</extracomment>
      <translation>Varning: ett index med för många länkar blir långsamt att öppna</translation>
    </message>
    <message>
      <source>@InterrompreExport</source>
      <extracomment>English: Do you want to abort the export in progress?</extracomment>
      <translation>Vill du avbryta den pågående exporten?</translation>
    </message>
    <message>
      <source>@AlertImportFRXFromFerrix</source>
      <extracomment>English: Maybe you're trying to import an agent of a version of Ferrix installed on another computer.
First you must fix the agents *.frx files, which are present in the Ferrix folder
(they are text files, use a text editor) so that they show a valid path for Quillop.</extracomment>
      <translation>Du försöker kanske importera en agent från en Ferrix-version som är installerad på en annan dator.
Du måste först rätta agenternas *.frx-filer, som finns i Ferrix-mappen
(de är textfiler, använd en textredigerare) så att de anger en giltig sökväg för Quillop.</translation>
    </message>
    <message>
      <source>@NDocumentsImportes</source>
      <extracomment>English: %d documents and %d images imported</extracomment>
      <translation>%d dokument och %d bilder importerade</translation>
    </message>
    <message>
      <source>@ImportFromFerrix</source>
      <extracomment>English: Importing agents from Ferrix</extracomment>
      <translation>Importerar agenter från Ferrix</translation>
    </message>
    <message>
      <source>@AskImportFavorites</source>
      <extracomment>English: Do you want to proceed with the import of your favorites?
Note: to find a document in Quillop quickly,
enter the beginning of its URL or its name in the address bar.</extracomment>
      <translation>Vill du fortsätta med importen av dina favoriter?
Obs! För att snabbt hitta ett dokument i Quillop
skriver du början av dess URL eller dess namn i adressfältet.</translation>
    </message>
    <message>
      <source>@FavSImportAdded</source>
      <extracomment>English: %d addresses imported</extracomment>
      <translation>%d adresser importerade</translation>
    </message>
    <message>
      <source>@FavImportAdded</source>
      <extracomment>English: %d address imported</extracomment>
      <translation>%d adress importerad</translation>
    </message>
    <message>
      <source>@FavSImportIgnored</source>
      <extracomment>English: %d addresses ignored</extracomment>
      <translation>%d adresser ignorerade</translation>
    </message>
    <message>
      <source>@FavImportIgnored</source>
      <extracomment>English: %d address ignored</extracomment>
      <translation>%d adress ignorerad</translation>
    </message>
    <message>
      <source>@IEFavorites</source>
      <extracomment>English: Favorites</extracomment>
      <translation>Favoriter</translation>
    </message>
    <message>
      <source>@CetteAdresseExisteDeja</source>
      <extracomment>English: This address already exists</extracomment>
      <translation>Den här adressen finns redan</translation>
    </message>
    <message>
      <source>@AlertConditionalAlarm</source>
      <extracomment>English: A conditional alarm has been defined.
The options "Only if read" or "manual" refresh mode must not be checked
in order to allow the alarm to trigger when needed</extracomment>
      <translation>Ett villkorligt larm har definierats.
Alternativen "Endast om läst" eller uppdateringsläget "manuell" får inte vara ikryssade
för att larmet ska kunna utlösas när det behövs</translation>
    </message>
    <message>
      <source>@AnalyzeSelection</source>
      <extracomment>English: Analyze selected page</extracomment>
      <translation>Analysera markerad sida</translation>
    </message>
    <message>
      <source>@AnalyzeSelections</source>
      <extracomment>English: Analyze selected pages</extracomment>
      <translation>Analysera markerade sidor</translation>
    </message>
    <message>
      <source>@SelectionParametersDifferents</source>
      <extracomment>English: The selected elements have parameters of different domains.
If you specify paths to %s, they will be
applied to all the selected elements.</extracomment>
      <translation>De markerade elementen har parametrar för olika domäner.
Om du anger sökvägar att %s tillämpas de
på alla markerade element.</translation>
    </message>
    <message>
      <source>@Include</source>
      <extracomment>English: include</extracomment>
      <translation>inkludera</translation>
    </message>
    <message>
      <source>@Exclude</source>
      <extracomment>English: exclude</extracomment>
      <translation>exkludera</translation>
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
      <translation>Var försiktig. Här anges de inloggningsuppgifter som denna webbplats gav dig.
Ange inga personliga inloggningsuppgifter!</translation>
    </message>
    <message>
      <source>@AlertNotOnSamePort</source>
      <extracomment>English: Quillop cannot access the internet using the port on which it is itself a server.
Correct the port by using the connection tab in Preferences.</extracomment>
      <translation>Quillop kan inte nå internet via porten där det självt är server.
Ändra porten under fliken Anslutning i Inställningar.</translation>
    </message>
    <message>
      <source>@AddressNotGiven</source>
      <extracomment>English: You have not supplied any address</extracomment>
      <translation>Du har inte angett någon adress</translation>
    </message>
    <message>
      <source>@AgentWithSameName</source>
      <extracomment>English: An agent with this name already exists</extracomment>
      <translation>Det finns redan en agent med detta namn</translation>
    </message>
    <message>
      <source>@NotEmptyForNewAgent</source>
      <extracomment>English: This directory already exists and is not empty.
You cannot use it for a new agent.</extracomment>
      <translation>Denna mapp finns redan och är inte tom.
Du kan inte använda den för en ny agent.</translation>
    </message>
    <message>
      <source>@AddressRedundant</source>
      <extracomment>English: The address that you selected is superfluous:
an address in the list already excluded those starting like this.</extracomment>
      <translation>Adressen du valde är överflödig:
en adress i listan exkluderar redan de som börjar så här.</translation>
    </message>
    <message>
      <source>@AskDeleteFromBlackList</source>
      <extracomment>English: Do you want to delete the selected addresses
from the black list?</extracomment>
      <translation>Vill du ta bort de markerade adresserna
från den svarta listan?</translation>
    </message>
    <message>
      <source>@OfDifferentSites</source>
      <extracomment>English: The URLs selected belong to different sites</extracomment>
      <translation>De markerade URL:erna tillhör olika webbplatser</translation>
    </message>
    <message>
      <source>@NoCorrespondingDocument</source>
      <extracomment>English: No corresponding documents</extracomment>
      <translation>Inga motsvarande dokument</translation>
    </message>
    <message>
      <source>@OneCorrespondingDocument</source>
      <extracomment>English: 1 corresponding document</extracomment>
      <translation>1 motsvarande dokument</translation>
    </message>
    <message>
      <source>@NCorrespondingDocuments</source>
      <extracomment>English: corresponding documents</extracomment>
      <translation>motsvarande dokument</translation>
    </message>
    <message>
      <source>@NoCorrespondingAttached</source>
      <extracomment>English: No corresponding attached files</extracomment>
      <translation>Inga motsvarande bifogade filer</translation>
    </message>
    <message>
      <source>@OneCorrespondingAttached</source>
      <extracomment>English: 1 corresponding attached file</extracomment>
      <translation>1 motsvarande bifogad fil</translation>
    </message>
    <message>
      <source>@NCorrespondingAttached</source>
      <extracomment>English: corresponding attached files</extracomment>
      <translation>motsvarande bifogade filer</translation>
    </message>
    <message>
      <source>@AddressesListed</source>
      <extracomment>English: addresses listed</extracomment>
      <translation>adresser i listan</translation>
    </message>
    <message>
      <source>@AddressesSelected</source>
      <extracomment>English: addresses selected</extracomment>
      <translation>markerade adresser</translation>
    </message>
    <message>
      <source>@AskNeedToCompact</source>
      <translation>Databasens struktur har ändrats sedan version 5.5.
Quillop måste komprimera databasen för att uppdatera den.
Av säkerhetsskäl bör du även säkerhetskopiera dina data själv,
även om Quillop sparar databasen före varje komprimering.
Versioner före 5.5 accepterar inte den nya databasstrukturen,
så använd inte en gammal version med den nya databasen.

Komprimera och uppdatera databasens struktur?</translation>
    </message>
    <message>
      <source>@PortAlert</source>
      <translation>Quillop kan inte vara server på samma port som den använder för att ansluta till internet. Ändra porten på fliken Anslutning i Inställningar.</translation>
    </message>
    <message>
      <source>@PortInUse</source>
      <translation>Port %d används, välj en annan</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Qlz files (*.qlz)</source>
      <translation>Qlz-filer (*.qlz)</translation>
    </message>
    <message>
      <source>Configuration - Stage %1 of 2</source>
      <translation>Konfiguration - steg %1 av 2</translation>
    </message>
    <message>
      <source>This system has no dial-up layer that Quillop can drive: Quillop downloads through the connection the system has, whatever it is, and never dials or hangs up a connection.</source>
      <translation>Systemet har inget uppringningslager som Quillop kan styra: Quillop laddar ned via den anslutning systemet har, vilken den än är, och ringer aldrig upp eller kopplar ned någon anslutning.</translation>
    </message>
    <message>
      <source>minutes</source>
      <translation>minuter</translation>
    </message>
    <message>
      <source>hours</source>
      <translation>timmar</translation>
    </message>
    <message>
      <source>days</source>
      <translation>dagar</translation>
    </message>
    <message>
      <source>months</source>
      <translation>månader</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeWindow</name>
    <message>
      <source>Exchange or backup your data</source>
      <translation>Utbyt eller säkerhetskopiera dina data</translation>
    </message>
    <message>
      <source>Under compressed format</source>
      <translation>I komprimerat format</translation>
    </message>
    <message>
      <source>Export the selection</source>
      <translation>Exportera markeringen</translation>
    </message>
    <message>
      <source>Export the whole database</source>
      <translation>Exportera hela databasen</translation>
    </message>
    <message>
      <source>Export attached files</source>
      <translation>Exportera bifogade filer</translation>
    </message>
    <message>
      <source>Export only the parameters</source>
      <translation>Exportera endast parametrarna</translation>
    </message>
    <message>
      <source>Export also the downloaded files</source>
      <translation>Exportera även de nedladdade filerna</translation>
    </message>
    <message>
      <source>Only those that are no more available online</source>
      <translation>Endast de som inte längre finns online</translation>
    </message>
    <message>
      <source>Also previous versions</source>
      <translation>Även tidigare versioner</translation>
    </message>
    <message>
      <source>Ignore files larger than</source>
      <translation>Ignorera filer större än</translation>
    </message>
    <message>
      <source> KB</source>
      <translation> kB</translation>
    </message>
    <message>
      <source>Hide passwords</source>
      <translation>Dölj lösenord</translation>
    </message>
    <message>
      <source>Archive</source>
      <translation>Arkiv</translation>
    </message>
    <message>
      <source> MB</source>
      <translation> MB</translation>
    </message>
    <message>
      <source>Size of the volumes</source>
      <translation>Volymernas storlek</translation>
    </message>
    <message>
      <source>Compression (fastest to maximum)</source>
      <translation>Komprimering (snabbast till maximal)</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exportera</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Markera alla</translation>
    </message>
    <message>
      <source>Select none</source>
      <translation>Markera ingen</translation>
    </message>
    <message>
      <source>Import also the black list</source>
      <translation>Importera även den svarta listan</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importera</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files written to %4</source>
      <translation>%1 element, %2 bifogade filer och %3 filer skrivna till %4</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files imported</source>
      <translation>%1 element, %2 bifogade filer och %3 filer importerade</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n fil utelämnad: större än gränsen för dokument eller utrymmet på disken</numerusform>
        <numerusform>%n filer utelämnade: större än gränsen för dokument eller utrymmet på disken</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n felaktigt element utelämnat</numerusform>
        <numerusform>%n felaktiga element utelämnade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n lokal adress importerades inaktiv: aktivera den för att kontrollera den igen</numerusform>
        <numerusform>%n lokala adresser importerades inaktiva: aktivera dem för att kontrollera dem igen</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::HtmlExportDialog</name>
    <message>
      <source>Export of a group of documents</source>
      <translation>Export av en grupp dokument</translation>
    </message>
    <message>
      <source>To view without using Quillop</source>
      <translation>För visning utan Quillop</translation>
    </message>
    <message>
      <source>Only html and text documents</source>
      <translation>Endast HTML- och textdokument</translation>
    </message>
    <message>
      <source>Keep the exported pages intact</source>
      <translation>Behåll de exporterade sidorna intakta</translation>
    </message>
    <message>
      <source>Limit the names of files to 31 characters</source>
      <translation>Begränsa filnamnen till 31 tecken</translation>
    </message>
    <message>
      <source>Create a file listing all exported addresses</source>
      <translation>Skapa en fil med alla exporterade adresser</translation>
    </message>
    <message>
      <source>View after export</source>
      <translation>Visa efter export</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Mapp</translation>
    </message>
    <message>
      <source>Where to export the selection?</source>
      <translation>Vart ska markeringen exporteras?</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Exportera</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ImportAgentsDialog</name>
    <message>
      <source>Import agents</source>
      <translation>Importera agenter</translation>
    </message>
    <message>
      <source>From Ferrix or Nettrapper</source>
      <translation>Från Ferrix eller Nettrapper</translation>
    </message>
    <message>
      <source>Folder of the agents:</source>
      <translation>Agenternas mapp:</translation>
    </message>
    <message>
      <source>Import selected agents in:</source>
      <translation>Importera markerade agenter till:</translation>
    </message>
    <message>
      <source>Agents to import:</source>
      <translation>Agenter att importera:</translation>
    </message>
    <message>
      <source>Agents already imported:</source>
      <translation>Redan importerade agenter:</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importera</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AgentAssistantDialog</name>
    <message>
      <source>Create an agent</source>
      <translation>Skapa en agent</translation>
    </message>
    <message>
      <source>A new agent</source>
      <translation>En ny agent</translation>
    </message>
    <message>
      <source>Give this agent a name:</source>
      <translation>Ge agenten ett namn:</translation>
    </message>
    <message>
      <source>Where its files go</source>
      <translation>Var filerna hamnar</translation>
    </message>
    <message>
      <source>Indicate the path where the contents of the agent will be saved:</source>
      <translation>Ange sökvägen där agentens innehåll ska sparas:</translation>
    </message>
    <message>
      <source>Folder for the agent's documents</source>
      <translation>Mapp för agentens dokument</translation>
    </message>
    <message>
      <source>How should its addresses be checked?</source>
      <translation>Hur ska dess adresser kontrolleras?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Endast om läst</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AssistantFrame</name>
    <message>
      <source>&lt;  Previous</source>
      <translation>&lt;  Föregående</translation>
    </message>
    <message>
      <source>Next  &gt;</source>
      <translation>Nästa  &gt;</translation>
    </message>
    <message>
      <source>Finish</source>
      <translation>Slutför</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ChooseConnectionDialog</name>
    <message>
      <source>Choose connection</source>
      <translation>Välj anslutning</translation>
    </message>
    <message>
      <source>Which connection should Quillop use?</source>
      <translation>Vilken anslutning ska Quillop använda?</translation>
    </message>
    <message>
      <source>When you are not already online?</source>
      <translation>När du inte redan är ansluten?</translation>
    </message>
    <message>
      <source>When you start downloading, if no connection is activated,
Quillop can connect itself.</source>
      <translation>När du startar en nedladdning och ingen anslutning är aktiv
kan Quillop ansluta själv.</translation>
    </message>
    <message>
      <source>And as you have several entries in the connection directory,
Quillop needs to know which one to use.</source>
      <translation>Och eftersom du har flera poster i anslutningskatalogen
behöver Quillop veta vilken som ska användas.</translation>
    </message>
    <message>
      <source>Select the connection that Quillop must use:</source>
      <translation>Välj den anslutning som Quillop ska använda:</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Be om bekräftelse</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Visa inte detta meddelande igen</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Ja</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConnectionAssistantDialog</name>
    <message>
      <source>How are you connected to the Internet?</source>
      <translation>Hur är du ansluten till internet?</translation>
    </message>
    <message>
      <source>Connection by classic modem on telephone line</source>
      <translation>Anslutning via vanligt modem på telefonlinje</translation>
    </message>
    <message>
      <source>Connection by local network, cable, DSL...</source>
      <translation>Anslutning via lokalt nätverk, kabel, DSL...</translation>
    </message>
    <message>
      <source>Do you use a proxy server?</source>
      <translation>Använder du en proxyserver?</translation>
    </message>
    <message>
      <source>Yes I want to use a proxy server</source>
      <translation>Ja, jag vill använda en proxyserver</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Konfigurera</translation>
    </message>
    <message>
      <source>No I don't use any proxy server</source>
      <translation>Nej, jag använder ingen proxyserver</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::DomainsDialog</name>
    <message>
      <source>Domains</source>
      <translation>Domäner</translation>
    </message>
    <message>
      <source>Indicate which links Quillop must follow and download automatically</source>
      <translation>Ange vilka länkar Quillop ska följa och ladda ned automatiskt</translation>
    </message>
    <message>
      <source>This choice has no influence on already followed and downloaded links</source>
      <translation>Detta val påverkar inte länkar som redan följts och laddats ned</translation>
    </message>
    <message>
      <source>You can use masks * (replaces any number of characters) and ? (replaces 1 character)</source>
      <translation>Du kan använda masker: * (ersätter valfritt antal tecken) och ? (ersätter 1 tecken)</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Länkar att följa innehåller</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Länkar att exkludera innehåller</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Lägg till</translation>
    </message>
    <message>
      <source>Replace</source>
      <translation>Ersätt</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ta bort</translation>
    </message>
    <message>
      <source>All links accepted (except black list)</source>
      <translation>Alla länkar accepteras (utom svart lista)</translation>
    </message>
    <message>
      <source>No excluded link (except black list)</source>
      <translation>Ingen länk exkluderas (utom svart lista)</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ElementPropertiesDialog</name>
    <message>
      <source>Properties</source>
      <translation>Egenskaper</translation>
    </message>
    <message>
      <source>Customize all of your pages and sites</source>
      <translation>Anpassa alla dina sidor och webbplatser</translation>
    </message>
    <message>
      <source>Only modified options are applied to the selected documents</source>
      <translation>Endast ändrade alternativ tillämpas på de markerade dokumenten</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Aktiv</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Användarnamn</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Lösenord</translation>
    </message>
    <message>
      <source>Download images</source>
      <translation>Ladda ned bilder</translation>
    </message>
    <message>
      <source>Manage cookies</source>
      <translation>Hantera kakor</translation>
    </message>
    <message>
      <source>Scripts</source>
      <translation>Skript</translation>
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
      <translation>Videor</translation>
    </message>
    <message>
      <source>Sounds</source>
      <translation>Ljud</translation>
    </message>
    <message>
      <source>Allow popup windows</source>
      <translation>Tillåt popupfönster</translation>
    </message>
    <message>
      <source>Print as soon as modified</source>
      <translation>Skriv ut så snart den ändrats</translation>
    </message>
    <message>
      <source>Number of old versions to be kept</source>
      <translation>Antal gamla versioner att spara</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parametrar</translation>
    </message>
    <message>
      <source>Only if page is modified</source>
      <translation>Endast om sidan ändrats</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Endast om läst</translation>
    </message>
    <message>
      <source>Ignore numerical changes</source>
      <translation>Ignorera numeriska ändringar</translation>
    </message>
    <message>
      <source>Date of next verification</source>
      <translation>Datum för nästa kontroll</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Oförändrat</translation>
    </message>
    <message>
      <source>As soon as possible</source>
      <translation>Så snart som möjligt</translation>
    </message>
    <message>
      <source>Not for the moment</source>
      <translation>Inte för tillfället</translation>
    </message>
    <message>
      <source>Specified:</source>
      <translation>Angivet:</translation>
    </message>
    <message>
      <source>Refreshment</source>
      <translation>Uppdatering</translation>
    </message>
    <message>
      <source>Alarm if updated:</source>
      <translation>Larm vid uppdatering:</translation>
    </message>
    <message>
      <source>Next time</source>
      <translation>Nästa gång</translation>
    </message>
    <message>
      <source>Every time</source>
      <translation>Varje gång</translation>
    </message>
    <message>
      <source>Alarm if at least</source>
      <translation>Larm om minst</translation>
    </message>
    <message>
      <source>words change</source>
      <translation>ord ändras</translation>
    </message>
    <message>
      <source>Trigger alarm if enough new words</source>
      <translation>Utlös larm om tillräckligt många nya ord</translation>
    </message>
    <message>
      <source>Expressions that must be present</source>
      <translation>Uttryck som måste finnas</translation>
    </message>
    <message>
      <source>Expressions that must miss</source>
      <translation>Uttryck som måste saknas</translation>
    </message>
    <message>
      <source>Expressions possibly present</source>
      <translation>Uttryck som kan finnas</translation>
    </message>
    <message>
      <source>More than</source>
      <translation>Fler än</translation>
    </message>
    <message>
      <source>Exactly</source>
      <translation>Exakt</translation>
    </message>
    <message>
      <source>Less than</source>
      <translation>Färre än</translation>
    </message>
    <message>
      <source>times</source>
      <translation>gånger</translation>
    </message>
    <message>
      <source>Alarm if inaccessible</source>
      <translation>Larm om otillgänglig</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Larm</translation>
    </message>
    <message>
      <source>Depth of capture</source>
      <translation>Insamlingsdjup</translation>
    </message>
    <message>
      <source>This page only</source>
      <translation>Endast denna sida</translation>
    </message>
    <message>
      <source>All the links in this page</source>
      <translation>Alla länkar på denna sida</translation>
    </message>
    <message>
      <source>The whole site</source>
      <translation>Hela webbplatsen</translation>
    </message>
    <message>
      <source>Customized</source>
      <translation>Anpassat</translation>
    </message>
    <message>
      <source>Domains</source>
      <translation>Domäner</translation>
    </message>
    <message>
      <source>Stay in the folder</source>
      <translation>Stanna i mappen</translation>
    </message>
    <message>
      <source>Stay on the site</source>
      <translation>Stanna på webbplatsen</translation>
    </message>
    <message>
      <source>Follow all links</source>
      <translation>Följ alla länkar</translation>
    </message>
    <message>
      <source>Advanced &gt;&gt;</source>
      <translation>Avancerat &gt;&gt;</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Länkar att följa innehåller</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Länkar att exkludera innehåller</translation>
    </message>
    <message>
      <source>File types</source>
      <translation>Filtyper</translation>
    </message>
    <message>
      <source>Exclude</source>
      <translation>Exkludera</translation>
    </message>
    <message>
      <source>Only include</source>
      <translation>Inkludera endast</translation>
    </message>
    <message>
      <source>Video</source>
      <translation>Video</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Archives</source>
      <translation>Arkiv</translation>
    </message>
    <message>
      <source>Programs</source>
      <translation>Program</translation>
    </message>
    <message>
      <source>Html and texts</source>
      <translation>HTML och text</translation>
    </message>
    <message>
      <source>Warning, if this box is checked,
some file addresses which do not end the same as the specified extensions
will not be automatically downloaded.</source>
      <translation>Varning: om denna ruta är ikryssad
laddas vissa filadresser som inte slutar som de angivna filändelserna
inte ned automatiskt.</translation>
    </message>
    <message>
      <source>Documents created in this one inherit its parameters</source>
      <translation>Dokument som skapas i detta ärver dess parametrar</translation>
    </message>
    <message>
      <source>Capture</source>
      <translation>Insamling</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Rensa</translation>
    </message>
    <message>
      <source>Edit the notes of all the selected elements</source>
      <translation>Redigera anteckningarna för alla markerade element</translation>
    </message>
    <message>
      <source>Be careful, this will erase any particular note
you could have entered before.</source>
      <translation>Var försiktig, detta raderar alla enskilda anteckningar
som du kan ha skrivit tidigare.</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>Apply to contents</source>
      <translation>Tillämpa på innehållet</translation>
    </message>
    <message>
      <source>Apply all the element's properties to all its contents.

To change only particular parameters of a group of documents
without modifying the others, use grouped properties.</source>
      <translation>Tillämpa alla elementets egenskaper på hela dess innehåll.

För att bara ändra vissa parametrar för en grupp dokument
utan att ändra de övriga, använd grupperade egenskaper.</translation>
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
      <translation>Automatisk</translation>
    </message>
    <message>
      <source>Periodic:</source>
      <translation>Periodisk:</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Manuell</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Oförändrat</translation>
    </message>
    <message>
      <source>after modification, then each</source>
      <translation>efter ändring, sedan med intervall</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::PreferencesDialog</name>
    <message>
      <source>Preferences</source>
      <translation>Inställningar</translation>
    </message>
    <message>
      <source>Customize Quillop's behavior</source>
      <translation>Anpassa Quillops beteende</translation>
    </message>
    <message>
      <source>Standard modem, RAS</source>
      <translation>Standardmodem, RAS</translation>
    </message>
    <message>
      <source>Cable, DSL, network, AOL</source>
      <translation>Kabel, DSL, nätverk, AOL</translation>
    </message>
    <message>
      <source>Show progress</source>
      <translation>Visa förlopp</translation>
    </message>
    <message>
      <source>Show animation</source>
      <translation>Visa animering</translation>
    </message>
    <message>
      <source>Number of simultaneous downloads</source>
      <translation>Antal samtidiga nedladdningar</translation>
    </message>
    <message>
      <source>Use a proxy or firewall server</source>
      <translation>Använd en proxy- eller brandväggsserver</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Konfigurera</translation>
    </message>
    <message>
      <source>New faster display method</source>
      <translation>Ny snabbare visningsmetod</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Anslutning</translation>
    </message>
    <message>
      <source>Colour background in</source>
      <translation>Färga bakgrunden i</translation>
    </message>
    <message>
      <source>and text in</source>
      <translation>och texten i</translation>
    </message>
    <message>
      <source>Minimal number of consecutive visible characters in order to consider that the same text has been found.</source>
      <translation>Minsta antal på varandra följande synliga tecken för att samma text ska anses hittad.</translation>
    </message>
    <message>
      <source>Default</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>Highlighting</source>
      <translation>Framhävning</translation>
    </message>
    <message>
      <source>Choose the port on which Quillop must answer the applications: </source>
      <translation>Välj porten där Quillop ska svara programmen: </translation>
    </message>
    <message>
      <source>Listen on the addresses</source>
      <translation>Lyssna på adresserna</translation>
    </message>
    <message>
      <source>Answer the networks</source>
      <translation>Svara nätverken</translation>
    </message>
    <message>
      <source>Highlight anything new in the external browsers</source>
      <translation>Framhäv allt nytt i externa webbläsare</translation>
    </message>
    <message>
      <source>Or with the address 127.0.0.1 if the application is carried out on this computer</source>
      <translation>Eller med adressen 127.0.0.1 om programmet körs på denna dator</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Server</translation>
    </message>
    <message>
      <source>Consider a document read after (seconds)</source>
      <translation>Betrakta ett dokument som läst efter (sekunder)</translation>
    </message>
    <message>
      <source>Reduce to icon in the taskbar</source>
      <translation>Minimera till ikon i aktivitetsfältet</translation>
    </message>
    <message>
      <source>External browser</source>
      <translation>Extern webbläsare</translation>
    </message>
    <message>
      <source>Select the external browser</source>
      <translation>Välj den externa webbläsaren</translation>
    </message>
    <message>
      <source>External text editor</source>
      <translation>Extern textredigerare</translation>
    </message>
    <message>
      <source>Select the external editor</source>
      <translation>Välj den externa redigeraren</translation>
    </message>
    <message>
      <source>Alarm sound</source>
      <translation>Larmljud</translation>
    </message>
    <message>
      <source>Select the alarm sound</source>
      <translation>Välj larmljudet</translation>
    </message>
    <message>
      <source>Demand all confirmations</source>
      <translation>Kräv alla bekräftelser</translation>
    </message>
    <message>
      <source>Miscellaneous</source>
      <translation>Diverse</translation>
    </message>
    <message>
      <source>Automatic</source>
      <translation>Automatisk</translation>
    </message>
    <message>
      <source>Systematic</source>
      <translation>Systematisk</translation>
    </message>
    <message>
      <source>How to refresh the attached files when their pages are refreshed systematically?</source>
      <translation>Hur ska bifogade filer uppdateras när deras sidor uppdateras systematiskt?</translation>
    </message>
    <message>
      <source>Default delay for periodic refreshments (hours)</source>
      <translation>Standardintervall för periodiska uppdateringar (timmar)</translation>
    </message>
    <message>
      <source>Maximum delay between 2 automatic refreshments (days)</source>
      <translation>Längsta intervall mellan 2 automatiska uppdateringar (dagar)</translation>
    </message>
    <message>
      <source>Ignore changes to the html code, compare the text only</source>
      <translation>Ignorera ändringar i HTML-koden, jämför endast texten</translation>
    </message>
    <message>
      <source>Documents</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Bifogade filer</translation>
    </message>
    <message>
      <source>Outgoing communication</source>
      <translation>Utgående kommunikation</translation>
    </message>
    <message>
      <source>Save communication's details</source>
      <translation>Spara kommunikationens detaljer</translation>
    </message>
    <message>
      <source>Hide Quillop from servers</source>
      <translation>Dölj Quillop för servrar</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancerat</translation>
    </message>
    <message>
      <source>Other computers of the network will reach the stored pages through this port. Go on?</source>
      <translation>Andra datorer i nätverket når de lagrade sidorna via denna port. Fortsätta?</translation>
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
      <translation>Detaljerade parametrar</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adress</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Användarnamn</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Lösenord</translation>
    </message>
    <message>
      <source>Use the same proxy server for the Http and Ftp protocols</source>
      <translation>Använd samma proxyserver för protokollen HTTP och FTP</translation>
    </message>
    <message>
      <source>Use</source>
      <translation>Använd</translation>
    </message>
    <message>
      <source>Don't use</source>
      <translation>Använd inte</translation>
    </message>
    <message>
      <source>the proxy for the addresses starting with: </source>
      <translation>proxyn för adresser som börjar med: </translation>
    </message>
    <message>
      <source>Separate entries with a semicolon (;)</source>
      <translation>Separera poster med semikolon (;)</translation>
    </message>
    <message>
      <source>Detect</source>
      <translation>Identifiera</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::SiteAssistantDialog</name>
    <message>
      <source>Site capture assistant</source>
      <translation>Guide för insamling av webbplats</translation>
    </message>
    <message>
      <source>Which page or site do you want to capture?</source>
      <translation>Vilken sida eller webbplats vill du samla in?</translation>
    </message>
    <message>
      <source>Address (http://, ftp:// or file://):</source>
      <translation>Adress (http://, ftp:// eller file://):</translation>
    </message>
    <message>
      <source>And possibly the name of the page or the site:</source>
      <translation>Och eventuellt namnet på sidan eller webbplatsen:</translation>
    </message>
    <message>
      <source>Show this assistant on each start-up</source>
      <translation>Visa denna guide vid varje start</translation>
    </message>
    <message>
      <source>How often should Quillop check it?</source>
      <translation>Hur ofta ska Quillop kontrollera den?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Endast om läst</translation>
    </message>
    <message>
      <source>What should be captured?</source>
      <translation>Vad ska samlas in?</translation>
    </message>
    <message>
      <source>First page only</source>
      <translation>Endast första sidan</translation>
    </message>
    <message>
      <source>First page and its linked pages</source>
      <translation>Första sidan och dess länkade sidor</translation>
    </message>
    <message>
      <source>Whole site</source>
      <translation>Hela webbplatsen</translation>
    </message>
    <message>
      <source>Careful</source>
      <translation>Försiktigt</translation>
    </message>
    <message>
      <source>Do not run the pages' scripts, Java or ActiveX, and do not keep their cookies</source>
      <translation>Kör inte sidornas skript, Java eller ActiveX och spara inte deras kakor</translation>
    </message>
    <message>
      <source>Allow popups</source>
      <translation>Tillåt popupfönster</translation>
    </message>
    <message>
      <source>Details</source>
      <translation>Detaljer</translation>
    </message>
    <message>
      <source>Create the address and open its options</source>
      <translation>Skapa adressen och öppna dess alternativ</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::ResultsPanel</name>
    <message>
      <source>Search</source>
      <translation>Sök</translation>
    </message>
    <message>
      <source>Sort</source>
      <translation>Sortera</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Rensa</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::SearchDialog</name>
    <message>
      <source>Search</source>
      <translation>Sök</translation>
    </message>
    <message>
      <source>Use +, -, * and ? operators</source>
      <translation>Använd operatorerna +, -, * och ?</translation>
    </message>
    <message>
      <source>Remove from history</source>
      <translation>Ta bort från historiken</translation>
    </message>
    <message>
      <source>Clear history</source>
      <translation>Rensa historiken</translation>
    </message>
    <message>
      <source>Normal search</source>
      <translation>Normal sökning</translation>
    </message>
    <message>
      <source>Search in the code</source>
      <translation>Sök i koden</translation>
    </message>
    <message>
      <source>In</source>
      <translation>I</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Sidor</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>Titles</source>
      <translation>Titlar</translation>
    </message>
    <message>
      <source>Addresses</source>
      <translation>Adresser</translation>
    </message>
    <message>
      <source>Where</source>
      <translation>Var</translation>
    </message>
    <message>
      <source>In the elements already found</source>
      <translation>I de redan hittade elementen</translation>
    </message>
    <message>
      <source>In the selected elements at depth</source>
      <translation>I de markerade elementen till djup</translation>
    </message>
    <message>
      <source>In the sites of the selected elements</source>
      <translation>På webbplatserna för de markerade elementen</translation>
    </message>
    <message>
      <source>In all open agents</source>
      <translation>I alla öppna agenter</translation>
    </message>
    <message>
      <source>In all agents</source>
      <translation>I alla agenter</translation>
    </message>
    <message>
      <source>Files modified</source>
      <translation>Filer ändrade</translation>
    </message>
    <message>
      <source>Maximum</source>
      <translation>Högst</translation>
    </message>
    <message>
      <source>Minimum</source>
      <translation>Minst</translation>
    </message>
    <message>
      <source> days</source>
      <translation> dagar</translation>
    </message>
    <message>
      <source>ago at most</source>
      <translation>sedan som mest</translation>
    </message>
    <message>
      <source>ago at least</source>
      <translation>sedan som minst</translation>
    </message>
    <message>
      <source>Count the number of times each word occurs</source>
      <translation>Räkna hur många gånger varje ord förekommer</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Avancerat</translation>
    </message>
    <message>
      <source>Simple</source>
      <translation>Enkel</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Lägg till en partiell adress i svart lista</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop ignorerar dessa adresser vid insamling</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>Inga nya dokument eller bifogade filer som motsvarar villkoren skapas i framtiden, om du inte själv klickar på en länk.</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Ange början på adresserna som ska exkluderas</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>Markeringen</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Denna webbplats</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Denna server</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>De inkluderade dokumenten är bilder, formatmallar, JavaScript-filer, flash osv...</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Ta bort bifogade filer</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Visa lista...</translation>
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
      <translation>Skriv en del av namnet eller adressen och tryck sedan på Enter för att gå direkt till dokumentet.
Använd upp- och nedpilarna för att bläddra bland motsvarande adresser eller namn.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Svart lista</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Ta bort markerade adresser</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::DownloadsWindow</name>
    <message>
      <source>Downloads</source>
      <translation>Nedladdningar</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Ladda inte ned / avbryt</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>samtidiga filer </translation>
    </message>
    <message>
      <source>Attached last</source>
      <translation>Bifogade sist</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Huvuddokument (de i trädvyn)
laddas ned först</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Endast brådskande</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Endast dokument som ska laddas ned "Så snart som möjligt" uppdateras</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Återstående tid</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>Körs</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Hastighet</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Totalt</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::MainWindow</name>
    <message>
      <source>Mark as</source>
      <translation>Markera som</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Versioner</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Stoppad</translation>
    </message>
    <message>
      <source>About Quillop</source>
      <translation>Om Quillop</translation>
    </message>
    <message>
      <source>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Captures web sites and watches them change.</source>
      <translation>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Samlar in webbplatser och bevakar deras ändringar.</translation>
    </message>
    <message>
      <source>Show Quillop</source>
      <translation>Visa Quillop</translation>
    </message>
    <message>
      <source>There is no table for this language.</source>
      <translation>Det finns ingen tabell för detta språk.</translation>
    </message>
    <message>
      <source>The language file %1 is damaged: Quillop speaks English.</source>
      <translation>Språkfilen %1 är skadad: Quillop talar engelska.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::SourceWindow</name>
    <message>
      <source>Source: %1</source>
      <translation>Källkod: %1</translation>
    </message>
    <message>
      <source>Find in the source</source>
      <translation>Sök i källkoden</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Sök nästa</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Den lagrade filen kan inte läsas: %1</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Endast de första %1 MB av filen visas.</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Stoppa</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Återstående tid: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::RecycleBinWindow</name>
    <message>
      <source>Recycle bin</source>
      <translation>Papperskorg</translation>
    </message>
    <message>
      <source>Recover</source>
      <translation>Återställ</translation>
    </message>
    <message numerus="yes">
      <source>%n deleted elements</source>
      <translation>
        <numerusform>%n borttaget element</numerusform>
        <numerusform>%n borttagna element</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>, %n selected</source>
      <translation>
        <numerusform>, %n markerat</numerusform>
        <numerusform>, %n markerade</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::AttachedView</name>
    <message>
      <source>Miniatures</source>
      <translation>Miniatyrer</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Bifogade filer</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Börjar med</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ContentView</name>
    <message>
      <source>Lock</source>
      <translation>Lås</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Dölj mappar</translation>
    </message>
    <message>
      <source>All content</source>
      <translation>Allt innehåll</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Samma nivå</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Trädstruktur</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Innehåll</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Om denna ruta är ikryssad ändras inte fönstrets innehåll,
även om du dubbelklickar på ett element eller markerar ett annat i trädstrukturen</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Visa eller dölj mapparna i listan</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Alla element i alla undermappar
till det markerade elementet visas</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Bakåt</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Framåt</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Uppdatera visningen</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Sök på sidan</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Föregående förekomst på sidan</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Nästa förekomst på sidan</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Förstora tecknen</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Förstora tecknen
Fungerar endast om de inte har fast storlek</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Förminska tecknen</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Förminska tecknen
Fungerar endast om de inte har fast storlek</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Förstora hela sidan</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Återställ skalan till 100%</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Förminska hela sidan</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Framhäv allt nytt på sidan</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Surfa fritt</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Surfa på den levande webben i denna vy, för att logga in på en webbplats innan den samlas in</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Följ klick</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>När denna knapp är intryckt och Quillop är ansluten
kommer programmet ihåg den senast klickade länken och visar den så snart den är nedladdad
(om du inte klickar på sidans bakgrund)</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Hittad</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Hittades inte</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Inte öppnad: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Quillops startsida</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Bildvy</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Verklig storlek om det finns tillräckligt med utrymme</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Verklig storlek</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Maximal storlek</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Zooma in</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Zooma ut</translation>
    </message>
  </context>
  <context>
    <name>Engine</name>
    <message>
      <source>"%1" cannot be added</source>
      <translation>"%1" kan inte läggas till</translation>
    </message>
    <message>
      <source>"%1" cannot be used as a file name</source>
      <translation>"%1" kan inte användas som filnamn</translation>
    </message>
    <message>
      <source>"%1" cannot name an agent</source>
      <translation>"%1" kan inte vara namn på en agent</translation>
    </message>
    <message>
      <source>%1 (record %2, copied empty)</source>
      <translation>%1 (post %2, kopierad tom)</translation>
    </message>
    <message>
      <source>%1 cannot be read</source>
      <translation>%1 kan inte läsas</translation>
    </message>
    <message>
      <source>%1 cannot be written</source>
      <translation>%1 kan inte skrivas</translation>
    </message>
    <message>
      <source>%1 goes from 0 to 99</source>
      <translation>%1 går från 0 till 99</translation>
    </message>
    <message>
      <source>%1 is missing</source>
      <translation>%1 saknas</translation>
    </message>
    <message>
      <source>%1 takes 1 or 0</source>
      <translation>%1 kräver 1 eller 0</translation>
    </message>
    <message>
      <source>%1: cannot be written</source>
      <translation>%1: kan inte skrivas</translation>
    </message>
    <message>
      <source>%1: no such archive</source>
      <translation>%1: arkivet finns inte</translation>
    </message>
    <message>
      <source>%1: not in the archive</source>
      <translation>%1: finns inte i arkivet</translation>
    </message>
    <message numerus="yes">
      <source>%1: the file is cut short, %n records lost</source>
      <translation>
        <numerusform>%1: filen är avkortad, %n post förlorad</numerusform>
        <numerusform>%1: filen är avkortad, %n poster förlorade</numerusform>
      </translation>
    </message>
    <message>
      <source>%1: the index does not match the table</source>
      <translation>%1: indexet stämmer inte med tabellen</translation>
    </message>
    <message>
      <source>%1: the table was changed by a program that did not close it</source>
      <translation>%1: tabellen ändrades av ett program som inte stängde den</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Aktiv</translation>
    </message>
    <message>
      <source>Agent</source>
      <translation>Agent</translation>
    </message>
    <message>
      <source>Alarm</source>
      <translation>Larm</translation>
    </message>
    <message>
      <source>Children</source>
      <translation>Underordnade</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Fullständig</translation>
    </message>
    <message>
      <source>Cookies (accept)</source>
      <translation>Kakor (acceptera)</translation>
    </message>
    <message>
      <source>Depth</source>
      <translation>Djup</translation>
    </message>
    <message>
      <source>Error in zip file: %1</source>
      <translation>Fel i zip-filen: %1</translation>
    </message>
    <message>
      <source>Forms</source>
      <translation>Formulär</translation>
    </message>
    <message>
      <source>Frequency</source>
      <translation>Frekvens</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>New</source>
      <translation>Ny</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>Old versions</source>
      <translation>Gamla versioner</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Sökväg</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Läst</translation>
    </message>
    <message>
      <source>Received cookies</source>
      <translation>Mottagna kakor</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Server</translation>
    </message>
    <message>
      <source>The next proxy's address is not valid.</source>
      <translation>Adressen till nästa proxy är ogiltig.</translation>
    </message>
    <message>
      <source>The server could not be reached.</source>
      <translation>Servern kunde inte nås.</translation>
    </message>
    <message>
      <source>The server could not be reached: %1</source>
      <translation>Servern kunde inte nås: %1</translation>
    </message>
    <message>
      <source>The server's name is not known.</source>
      <translation>Serverns namn är okänt.</translation>
    </message>
    <message>
      <source>The stored file cannot be read.</source>
      <translation>Den lagrade filen kan inte läsas.</translation>
    </message>
    <message>
      <source>This address is the proxy itself.</source>
      <translation>Denna adress är proxyn själv.</translation>
    </message>
    <message>
      <source>This proxy does not reach its own machine for other computers.</source>
      <translation>Denna proxy når inte sin egen dator åt andra datorer.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>Used by</source>
      <translation>Används av</translation>
    </message>
    <message>
      <source>a black list entry needs more than 8 characters</source>
      <translation>en post i svarta listan måste ha fler än 8 tecken</translation>
    </message>
    <message>
      <source>a folder cannot go there</source>
      <translation>en mapp kan inte placeras där</translation>
    </message>
    <message>
      <source>a folder needs a name</source>
      <translation>en mapp måste ha ett namn</translation>
    </message>
    <message>
      <source>a name cannot be empty</source>
      <translation>ett namn kan inte vara tomt</translation>
    </message>
    <message>
      <source>address too long</source>
      <translation>adressen är för lång</translation>
    </message>
    <message>
      <source>already in the store as element %1</source>
      <translation>finns redan i datalagret som element %1</translation>
    </message>
    <message>
      <source>an address cannot hold a line break or NUL</source>
      <translation>en adress kan inte innehålla en radbrytning eller ett NUL-tecken</translation>
    </message>
    <message>
      <source>an agent file is named inside its folder</source>
      <translation>en agentfil anges med sitt namn i mappen</translation>
    </message>
    <message>
      <source>an agent needs a folder</source>
      <translation>en agent måste ha en mapp</translation>
    </message>
    <message>
      <source>an agent needs a name</source>
      <translation>en agent måste ha ett namn</translation>
    </message>
    <message>
      <source>an archive is imported into an agent or a folder</source>
      <translation>ett arkiv importeras till en agent eller en mapp</translation>
    </message>
    <message>
      <source>an element cannot go inside itself</source>
      <translation>ett element kan inte placeras i sig självt</translation>
    </message>
    <message>
      <source>an element cannot go there</source>
      <translation>ett element kan inte placeras där</translation>
    </message>
    <message>
      <source>bad entry</source>
      <translation>felaktig post</translation>
    </message>
    <message>
      <source>bad entry count</source>
      <translation>felaktigt antal poster</translation>
    </message>
    <message>
      <source>bad field %1</source>
      <translation>felaktigt fält %1</translation>
    </message>
    <message>
      <source>bad field list</source>
      <translation>felaktig fältlista</translation>
    </message>
    <message>
      <source>bad header size</source>
      <translation>felaktig huvudstorlek</translation>
    </message>
    <message>
      <source>bad key count</source>
      <translation>felaktigt antal nycklar</translation>
    </message>
    <message>
      <source>bad key width</source>
      <translation>felaktig nyckelbredd</translation>
    </message>
    <message>
      <source>bad memo reference in record %1</source>
      <translation>felaktig memoreferens i post %1</translation>
    </message>
    <message>
      <source>black list entry %1 is deleted</source>
      <translation>posten %1 i svarta listan är borttagen</translation>
    </message>
    <message>
      <source>cancelled</source>
      <translation>avbruten</translation>
    </message>
    <message>
      <source>cannot create %1</source>
      <translation>kan inte skapa %1</translation>
    </message>
    <message>
      <source>cannot create %1 (is the disk full, or the folder read-only?)</source>
      <translation>kan inte skapa %1 (är disken full eller mappen skrivskyddad?)</translation>
    </message>
    <message>
      <source>cannot delete %1</source>
      <translation>kan inte ta bort %1</translation>
    </message>
    <message>
      <source>cannot open %1</source>
      <translation>kan inte öppna %1</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>kan inte läsa %1</translation>
    </message>
    <message>
      <source>cannot read the size of %1</source>
      <translation>kan inte läsa storleken på %1</translation>
    </message>
    <message>
      <source>cannot rename %1</source>
      <translation>kan inte byta namn på %1</translation>
    </message>
    <message>
      <source>cannot shorten %1</source>
      <translation>kan inte korta av %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>kan inte skriva %1</translation>
    </message>
    <message>
      <source>cannot write %1 to the disk</source>
      <translation>kan inte skriva %1 till disken</translation>
    </message>
    <message>
      <source>changed-words takes a number</source>
      <translation>changed-words kräver ett tal</translation>
    </message>
    <message>
      <source>checksum mismatch</source>
      <translation>kontrollsumman stämmer inte</translation>
    </message>
    <message>
      <source>damaged memo block %1 in %2</source>
      <translation>skadat memoblock %1 i %2</translation>
    </message>
    <message>
      <source>damaged memo header: %1</source>
      <translation>skadat memohuvud: %1</translation>
    </message>
    <message>
      <source>depth and versions go up to 99</source>
      <translation>djup och versioner går upp till 99</translation>
    </message>
    <message>
      <source>elements are recovered into an agent, a folder or a document</source>
      <translation>element återställs till en agent, en mapp eller ett dokument</translation>
    </message>
    <message>
      <source>index file: %1</source>
      <translation>indexfil: %1</translation>
    </message>
    <message>
      <source>it cannot go there: its contents would be nested more than 30 levels deep</source>
      <translation>det kan inte placeras där: dess innehåll skulle kapslas mer än 30 nivåer djupt</translation>
    </message>
    <message>
      <source>memo block %1 outside %2</source>
      <translation>memoblock %1 utanför %2</translation>
    </message>
    <message>
      <source>memo cut short in %1</source>
      <translation>avkortat memo i %1</translation>
    </message>
    <message>
      <source>next takes asap, postpone, auto or a day count</source>
      <translation>next kräver asap, postpone, auto eller ett antal dagar</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>ingen agent %1</translation>
    </message>
    <message>
      <source>no agent to import into</source>
      <translation>ingen agent att importera till</translation>
    </message>
    <message>
      <source>no black list entry %1</source>
      <translation>ingen post %1 i svarta listan</translation>
    </message>
    <message>
      <source>no data folder %1</source>
      <translation>ingen datamapp %1</translation>
    </message>
    <message>
      <source>no element %1</source>
      <translation>inget element %1</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" among the agents</source>
      <translation>inget element %1: inget med namnet "%2" bland agenterna</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" in %3</source>
      <translation>inget element %1: inget med namnet "%2" i %3</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" there</source>
      <translation>inget element %1: inget med namnet "%2" där</translation>
    </message>
    <message>
      <source>no element can be added there: the tree goes at most 30 levels deep</source>
      <translation>inget element kan läggas till där: trädet är högst 30 nivåer djupt</translation>
    </message>
    <message>
      <source>no element given</source>
      <translation>inget element angivet</translation>
    </message>
    <message>
      <source>no folder is available for the data</source>
      <translation>ingen mapp är tillgänglig för data</translation>
    </message>
    <message>
      <source>no folder to export to</source>
      <translation>ingen mapp att exportera till</translation>
    </message>
    <message>
      <source>no local file</source>
      <translation>ingen lokal fil</translation>
    </message>
    <message>
      <source>no port to try</source>
      <translation>ingen port att pröva</translation>
    </message>
    <message>
      <source>no record %1</source>
      <translation>ingen post %1</translation>
    </message>
    <message>
      <source>no version %1</source>
      <translation>ingen version %1</translation>
    </message>
    <message>
      <source>no working folder in %1</source>
      <translation>ingen arbetsmapp i %1</translation>
    </message>
    <message>
      <source>not a frequency: %1</source>
      <translation>inte en frekvens: %1</translation>
    </message>
    <message>
      <source>not a memo file: %1</source>
      <translation>inte en memofil: %1</translation>
    </message>
    <message>
      <source>not a table of this program</source>
      <translation>inte en tabell från detta program</translation>
    </message>
    <message>
      <source>not an address or network: %1</source>
      <translation>inte en adress eller ett nätverk: %1</translation>
    </message>
    <message>
      <source>not an address to listen on: %1</source>
      <translation>inte en adress att lyssna på: %1</translation>
    </message>
    <message>
      <source>not an http, https, ftp or file address: %1</source>
      <translation>inte en http-, https-, ftp- eller file-adress: %1</translation>
    </message>
    <message>
      <source>not an index file</source>
      <translation>inte en indexfil</translation>
    </message>
    <message>
      <source>nothing is selected to export</source>
      <translation>inget är markerat för export</translation>
    </message>
    <message>
      <source>only an address has a url</source>
      <translation>endast en adress har en url</translation>
    </message>
    <message>
      <source>only folders and addresses can be moved</source>
      <translation>endast mappar och adresser kan flyttas</translation>
    </message>
    <message>
      <source>record %1 is cut short</source>
      <translation>post %1 är avkortad</translation>
    </message>
    <message>
      <source>record %1: bad deletion mark</source>
      <translation>post %1: felaktig borttagningsmarkering</translation>
    </message>
    <message>
      <source>record %1: field %2 is not a number</source>
      <translation>post %1: fält %2 är inte ett tal</translation>
    </message>
    <message>
      <source>record %1: field %2: %3</source>
      <translation>post %1: fält %2: %3</translation>
    </message>
    <message>
      <source>record number out of range</source>
      <translation>postnumret ligger utanför intervallet</translation>
    </message>
    <message>
      <source>record size does not match the fields</source>
      <translation>poststorleken stämmer inte med fälten</translation>
    </message>
    <message>
      <source>short read</source>
      <translation>ofullständig läsning</translation>
    </message>
    <message>
      <source>some store files are missing in %1</source>
      <translation>vissa filer i datalagret saknas i %1</translation>
    </message>
    <message>
      <source>table cut short: %1</source>
      <translation>avkortad tabell: %1</translation>
    </message>
    <message>
      <source>table in use by another opening: %1</source>
      <translation>tabellen används redan på annat håll: %1</translation>
    </message>
    <message>
      <source>table written by another opening: %1</source>
      <translation>tabellen skrivs redan på annat håll: %1</translation>
    </message>
    <message>
      <source>tag %1 does not match record %2</source>
      <translation>taggen %1 stämmer inte med post %2</translation>
    </message>
    <message>
      <source>tag %1 does not match the records</source>
      <translation>taggen %1 stämmer inte med posterna</translation>
    </message>
    <message>
      <source>text too long to be stored</source>
      <translation>texten är för lång för att lagras</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1</source>
      <translation>agenten kunde inte byta namn till %1</translation>
    </message>
    <message>
      <source>the archive</source>
      <translation>arkivet</translation>
    </message>
    <message>
      <source>the current record cannot be written</source>
      <translation>den aktuella posten kan inte skrivas</translation>
    </message>
    <message>
      <source>the disk is full: %1</source>
      <translation>disken är full: %1</translation>
    </message>
    <message>
      <source>the new agent could not be opened</source>
      <translation>den nya agenten kunde inte öppnas</translation>
    </message>
    <message>
      <source>the store cannot be changed now</source>
      <translation>datalagret kan inte ändras nu</translation>
    </message>
    <message>
      <source>the store in %1 could not be repaired</source>
      <translation>datalagret i %1 kunde inte repareras</translation>
    </message>
    <message>
      <source>the store is not open</source>
      <translation>datalagret är inte öppet</translation>
    </message>
    <message>
      <source>the structure is rebuilt below a document</source>
      <translation>strukturen återskapas under ett dokument</translation>
    </message>
    <message>
      <source>there is no open agent to add to</source>
      <translation>det finns ingen öppen agent att lägga till i</translation>
    </message>
    <message>
      <source>too many tags</source>
      <translation>för många taggar</translation>
    </message>
    <message>
      <source>too short for a table</source>
      <translation>för kort för en tabell</translation>
    </message>
    <message>
      <source>trailing bytes</source>
      <translation>överflödiga byte i slutet</translation>
    </message>
    <message>
      <source>truncated keys</source>
      <translation>avkortade nycklar</translation>
    </message>
    <message>
      <source>truncated tag header</source>
      <translation>avkortat tagghuvud</translation>
    </message>
    <message>
      <source>unknown option %1</source>
      <translation>okänt alternativ %1</translation>
    </message>
    <message>
      <source>unknown version</source>
      <translation>okänd version</translation>
    </message>
    <message>
      <source>unusable tag</source>
      <translation>oanvändbar tagg</translation>
    </message>
    <message>
      <source>never</source>
      <translation>aldrig</translation>
    </message>
    <message>
      <source>%1 is a file, not a folder</source>
      <translation>%1 är en fil, inte en mapp</translation>
    </message>
    <message>
      <source>%1: larger than %2 bytes once extracted</source>
      <translation>%1: större än %2 byte när den packats upp</translation>
    </message>
    <message>
      <source>The folder %1 is not empty: export into a new or an empty folder</source>
      <translation>Mappen %1 är inte tom: exportera till en ny eller tom mapp</translation>
    </message>
    <message>
      <source>The store in %1 has the layout of an older version: it opens once it is converted.</source>
      <translation>Databasen i %1 har en äldre versions struktur: den öppnas när den har konverterats.</translation>
    </message>
    <message>
      <source>a name or an address is given to one element at a time</source>
      <translation>ett namn eller en adress ges till ett element i taget</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1: %2</source>
      <translation>agenten kunde inte byta namn till %1: %2</translation>
    </message>
  </context>
  <context>
    <name>Cli</name>
    <message>
      <source>%1 (already so, or a question about their contents got no answer: use --yes or --no)</source>
      <translation>%1 (redan så, eller så fick en fråga om deras innehåll inget svar: använd --yes eller --no)</translation>
    </message>
    <message>
      <source>%1 (see %2 --help)</source>
      <translation>%1 (se %2 --help)</translation>
    </message>
    <message>
      <source>%1 imported into element %2</source>
      <translation>%1 importerade till element %2</translation>
    </message>
    <message>
      <source>%1 received</source>
      <translation>%1 mottaget</translation>
    </message>
    <message numerus="yes">
      <source>%1: %n records</source>
      <translation>
        <numerusform>%1: %n post</numerusform>
        <numerusform>%1: %n poster</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n attached files</source>
      <translation>
        <numerusform>%n bifogad fil</numerusform>
        <numerusform>%n bifogade filer</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n documents</source>
      <translation>
        <numerusform>%n dokument</numerusform>
        <numerusform>%n dokument</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements</source>
      <translation>
        <numerusform>%n element</numerusform>
        <numerusform>%n element</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements deleted</source>
      <translation>
        <numerusform>%n element borttaget</numerusform>
        <numerusform>%n element borttagna</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked read</source>
      <translation>
        <numerusform>%n element markerat som läst</numerusform>
        <numerusform>%n element markerade som lästa</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked unread</source>
      <translation>
        <numerusform>%n element markerat som oläst</numerusform>
        <numerusform>%n element markerade som olästa</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements refreshed</source>
      <translation>
        <numerusform>%n element uppdaterat</numerusform>
        <numerusform>%n element uppdaterade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements switched</source>
      <translation>
        <numerusform>%n element växlat</numerusform>
        <numerusform>%n element växlade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n files</source>
      <translation>
        <numerusform>%n fil</numerusform>
        <numerusform>%n filer</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n felaktigt element utelämnat</numerusform>
        <numerusform>%n felaktiga element utelämnade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n moved</source>
      <translation>
        <numerusform>%n flyttat</numerusform>
        <numerusform>%n flyttade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n recovered</source>
      <translation>
        <numerusform>%n återställt</numerusform>
        <numerusform>%n återställda</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n tags</source>
      <translation>
        <numerusform>%n tagg</numerusform>
        <numerusform>%n taggar</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>(%n marked deleted)</source>
      <translation>
        <numerusform>(%n markerad som borttagen)</numerusform>
        <numerusform>(%n markerade som borttagna)</numerusform>
      </translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as cancel; --yes or --no answer it)</source>
      <translation>(ingen terminal att svara i: tolkas som avbryt; --yes eller --no besvarar frågan)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as no; --yes or --no answer it)</source>
      <translation>(ingen terminal att svara i: tolkas som nej; --yes eller --no besvarar frågan)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as yes; --yes or --no answer it)</source>
      <translation>(ingen terminal att svara i: tolkas som ja; --yes eller --no besvarar frågan)</translation>
    </message>
    <message>
      <source>--date takes YYYY-MM-DD or a day count</source>
      <translation>--date kräver YYYY-MM-DD eller ett antal dagar</translation>
    </message>
    <message>
      <source>--in takes pages, notes, titles or addresses, not %1</source>
      <translation>--in kräver pages, notes, titles eller addresses, inte %1</translation>
    </message>
    <message>
      <source>--scope %1 needs the elements (ID...)</source>
      <translation>--scope %1 kräver elementen (ID...)</translation>
    </message>
    <message>
      <source>--scope takes all, open, elements or sites</source>
      <translation>--scope kräver all, open, elements eller sites</translation>
    </message>
    <message>
      <source>A (automatic), B (manual) or a code such as d01d01</source>
      <translation>A (automatisk), B (manuell) eller en kod som d01d01</translation>
    </message>
    <message>
      <source>A new agent, with its own folders</source>
      <translation>En ny agent, med egna mappar</translation>
    </message>
    <message>
      <source>A stored document with what is new since an older version marked,
or two files with --files OLD NEW (- : standard input)</source>
      <translation>Ett lagrat dokument med det som är nytt sedan en äldre version markerat,
eller två filer med --files OLD NEW (- : standard in)</translation>
    </message>
    <message>
      <source>Add a folder ("A/B" makes B inside A)</source>
      <translation>Lägg till en mapp ("A/B" skapar B i A)</translation>
    </message>
    <message>
      <source>Add an address (or a whole site with --depth)</source>
      <translation>Lägg till en adress (eller en hel webbplats med --depth)</translation>
    </message>
    <message>
      <source>Add an archive's elements to the store, under a new folder</source>
      <translation>Lägg till ett arkivs element i datalagret, under en ny mapp</translation>
    </message>
    <message>
      <source>Add favourites: a folder of .url files, or a bookmarks file a browser exported (HTML)</source>
      <translation>Lägg till favoriter: en mapp med .url-filer, eller en bokmärkesfil som en webbläsare exporterat (HTML)</translation>
    </message>
    <message>
      <source>Add the addresses of a file (- : standard input), one a line</source>
      <translation>Lägg till adresserna i en fil (- : standard in), en per rad</translation>
    </message>
    <message>
      <source>Added switched off</source>
      <translation>Läggs till inaktiverad</translation>
    </message>
    <message>
      <source>Addresses to listen on (default %1, %2)</source>
      <translation>Adresser att lyssna på (standard %1, %2)</translation>
    </message>
    <message>
      <source>After the repair, store in %1</source>
      <translation>Efter reparationen, datalager i %1</translation>
    </message>
    <message>
      <source>Agent %1 created as element %2</source>
      <translation>Agenten %1 skapad som element %2</translation>
    </message>
    <message>
      <source>Agent %1 renamed to %2</source>
      <translation>Agenten %1 har bytt namn till %2</translation>
    </message>
    <message>
      <source>Also delete the attached files it covers</source>
      <translation>Ta även bort de bifogade filer som posten omfattar</translation>
    </message>
    <message>
      <source>Also the attached files</source>
      <translation>Även de bifogade filerna</translation>
    </message>
    <message>
      <source>Also the downloaded files (else only the elements' settings)</source>
      <translation>Även de nedladdade filerna (annars endast elementens inställningar)</translation>
    </message>
    <message>
      <source>Also the previous versions of the files</source>
      <translation>Även filernas tidigare versioner</translation>
    </message>
    <message>
      <source>An element ID is its number or its path of names ("Agent/Folder/Page").
Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.
The data folder is --data DIR, else $QUILLOP_DATA, else the program's data
location. --yes and --no answer the questions a command may ask; without
them a question is asked on the terminal, or gets the answer that changes
nothing. Exit status: 0 done, 1 problems found or nothing done, 2 bad input.
"quillop-cli COMMAND --help" tells more of each command.</source>
      <translation>Ett elements ID är dess nummer eller dess namnsökväg ("Agent/Mapp/Sida").
Frekvenser: A (automatisk), B (manuell) eller en periodisk kod som d01d01.
Datamappen är --data DIR, annars $QUILLOP_DATA, annars programmets dataplats.
--yes och --no besvarar de frågor som ett kommando kan ställa; utan dem ställs
frågan i terminalen, eller så får den det svar som inte ändrar något.
Slutstatus: 0 klart, 1 problem hittade eller inget gjort, 2 felaktig indata.
"quillop-cli COMMAND --help" berättar mer om varje kommando.</translation>
    </message>
    <message>
      <source>An element of the agent that takes them (default: the first agent)</source>
      <translation>Ett element i den agent som tar emot dem (standard: den första agenten)</translation>
    </message>
    <message>
      <source>An http, https, ftp or file address</source>
      <translation>En http-, https-, ftp- eller file-adress</translation>
    </message>
    <message>
      <source>Answer no to every question</source>
      <translation>Svara nej på alla frågor</translation>
    </message>
    <message>
      <source>Answer yes to every question</source>
      <translation>Svara ja på alla frågor</translation>
    </message>
    <message>
      <source>Bring deleted elements back, each alone, under an element</source>
      <translation>Återställ borttagna element, vart och ett för sig, under ett element</translation>
    </message>
    <message>
      <source>Check elements again at the next check</source>
      <translation>Kontrollera elementen igen vid nästa kontroll</translation>
    </message>
    <message>
      <source>Check every table, memo and index of the store, and repair what is found:
indexes are built again, damaged records are left out</source>
      <translation>Kontrollera varje tabell, memo och index i datalagret och reparera det som hittas:
indexen byggs om, skadade poster utelämnas</translation>
    </message>
    <message>
      <source>Client networks answered besides this machine (default %1)</source>
      <translation>Klientnätverk som besvaras utöver denna dator (standard %1)</translation>
    </message>
    <message>
      <source>Close an agent (its elements wait)</source>
      <translation>Stäng en agent (dess element väntar)</translation>
    </message>
    <message>
      <source>Compare the pages' code exactly (case counts; tags and references as written)</source>
      <translation>Jämför sidornas kod exakt (skiftläget räknas; taggar och referenser som de är skrivna)</translation>
    </message>
    <message>
      <source>Compare two files instead</source>
      <translation>Jämför två filer i stället</translation>
    </message>
    <message>
      <source>Compression: 1 fastest, 2 normal, 3 maximum (default)</source>
      <translation>Komprimering: 1 snabbast, 2 normal, 3 maximal (standard)</translation>
    </message>
    <message>
      <source>Count each word once per element (presence only)</source>
      <translation>Räkna varje ord en gång per element (endast förekomst)</translation>
    </message>
    <message>
      <source>Create the store (tables, indexes, first agent)</source>
      <translation>Skapa datalagret (tabeller, index, första agenten)</translation>
    </message>
    <message>
      <source>Cut the archive into volumes of this size (MB, default 2048)</source>
      <translation>Dela arkivet i volymer av denna storlek (MB, standard 2048)</translation>
    </message>
    <message>
      <source>DAMAGED</source>
      <translation>SKADAD</translation>
    </message>
    <message>
      <source>Delete elements (asks about their contents)</source>
      <translation>Ta bort element (frågar om deras innehåll)</translation>
    </message>
    <message>
      <source>Delete entries</source>
      <translation>Ta bort poster</translation>
    </message>
    <message>
      <source>Delete this version (the later ones are renumbered)</source>
      <translation>Ta bort denna version (de senare numreras om)</translation>
    </message>
    <message>
      <source>Display program version information and exit</source>
      <translation>Visa programmets versionsinformation och avsluta</translation>
    </message>
    <message>
      <source>Do not store images</source>
      <translation>Lagra inte bilder</translation>
    </message>
    <message>
      <source>Documents before their attached files</source>
      <translation>Dokumenten före sina bifogade filer</translation>
    </message>
    <message>
      <source>Download what needs checking, until nothing is left:
  check, check --due  the elements due now, in every open agent
  check --all         every active element of the open agents, attached files
                      included, due or not
  check ID...         these elements now, and what their analysis finds
                      (the sub-documents and files of a site)
Pages are analysed as they come, so a site is captured to its depth.</source>
      <translation>Ladda ned det som behöver kontrolleras, tills inget återstår:
  check, check --due  elementen som står på tur nu, i varje öppen agent
  check --all         alla aktiva element i de öppna agenterna, bifogade filer
                      inräknade, oavsett om de står på tur eller inte
  check ID...         dessa element nu, och det som deras analys hittar
                      (underdokumenten och filerna på en webbplats)
Sidorna analyseras när de kommer, så en webbplats samlas in till sitt djup.</translation>
    </message>
    <message>
      <source>Earlier versions kept</source>
      <translation>Tidigare versioner som sparas</translation>
    </message>
    <message>
      <source>Elements to check now</source>
      <translation>Element att kontrollera nu</translation>
    </message>
    <message>
      <source>Entry numbers (as listed)</source>
      <translation>Posternas nummer (som i listan)</translation>
    </message>
    <message>
      <source>Env</source>
      <translation>Miljö</translation>
    </message>
    <message>
      <source>Every byte counts</source>
      <translation>Varje byte räknas</translation>
    </message>
    <message>
      <source>Every field of an element</source>
      <translation>Alla fält i ett element</translation>
    </message>
    <message>
      <source>Everything, due or not</source>
      <translation>Allt, oavsett om det står på tur eller inte</translation>
    </message>
    <message>
      <source>Excludes</source>
      <translation>Utesluter</translation>
    </message>
    <message>
      <source>File names of at most 31 characters</source>
      <translation>Filnamn på högst 31 tecken</translation>
    </message>
    <message>
      <source>Follow links only to these domains</source>
      <translation>Följ endast länkar till dessa domäner</translation>
    </message>
    <message>
      <source>Follow links this many levels deep (0: the page alone)</source>
      <translation>Följ länkar så här många nivåer djupt (0: endast sidan)</translation>
    </message>
    <message>
      <source>Follow only addresses matching these masks</source>
      <translation>Följ endast adresser som matchar dessa masker</translation>
    </message>
    <message>
      <source>INT</source>
      <translation>HELTAL</translation>
    </message>
    <message>
      <source>Import agents of the older program from the folder of their .frx files</source>
      <translation>Importera agenter från det äldre programmet ur mappen med deras .frx-filer</translation>
    </message>
    <message>
      <source>Its name</source>
      <translation>Dess namn</translation>
    </message>
    <message>
      <source>Its name (else made from the address, then its title)</source>
      <translation>Dess namn (annars skapat från adressen, sedan från dess titel)</translation>
    </message>
    <message>
      <source>Its new agent, folder or page</source>
      <translation>Dess nya agent, mapp eller sida</translation>
    </message>
    <message>
      <source>Its new name</source>
      <translation>Dess nya namn</translation>
    </message>
    <message>
      <source>Keep the pages as stored (links not rewritten)</source>
      <translation>Behåll sidorna som de är lagrade (länkarna skrivs inte om)</translation>
    </message>
    <message>
      <source>Keep the user names and passwords of addresses</source>
      <translation>Behåll adressernas användarnamn och lösenord</translation>
    </message>
    <message>
      <source>Leave out files larger than this (KB)</source>
      <translation>Utelämna filer större än detta (kB)</translation>
    </message>
    <message>
      <source>Levels of contents with --scope elements (default 99)</source>
      <translation>Innehållsnivåer med --scope elements (standard 99)</translation>
    </message>
    <message>
      <source>List, create, rename, open or close agents</source>
      <translation>Lista, skapa, byt namn på, öppna eller stäng agenter</translation>
    </message>
    <message>
      <source>Mark documents not read</source>
      <translation>Markera dokument som olästa</translation>
    </message>
    <message>
      <source>Mark documents read</source>
      <translation>Markera dokument som lästa</translation>
    </message>
    <message>
      <source>Move an element (and what it holds) into another</source>
      <translation>Flytta ett element (och det som det innehåller) till ett annat</translation>
    </message>
    <message>
      <source>Move the documents of a page's site below it, in folders that follow their addresses</source>
      <translation>Flytta dokumenten från en sidas webbplats under sidan, i mappar som följer deras adresser</translation>
    </message>
    <message>
      <source>Needs</source>
      <translation>Kräver</translation>
    </message>
    <message>
      <source>Never capture addresses beginning so</source>
      <translation>Samla aldrig in adresser som börjar så</translation>
    </message>
    <message>
      <source>Never follow addresses matching these masks</source>
      <translation>Följ aldrig adresser som matchar dessa masker</translation>
    </message>
    <message>
      <source>Never follow links to these domains</source>
      <translation>Följ aldrig länkar till dessa domäner</translation>
    </message>
    <message>
      <source>Never go to the network: what is not stored is not available</source>
      <translation>Gå aldrig ut på nätverket: det som inte är lagrat är inte tillgängligt</translation>
    </message>
    <message>
      <source>No %1 listing the exported addresses</source>
      <translation>Ingen %1 med de exporterade adresserna</translation>
    </message>
    <message>
      <source>Note: every agent opens at start-up unless %1 is set in %2.</source>
      <translation>Obs! Alla agenter öppnas vid start om inte %1 är satt i %2.</translation>
    </message>
    <message>
      <source>Numbers and one date do not count</source>
      <translation>Tal och ett datum räknas inte</translation>
    </message>
    <message>
      <source>OPTIONS</source>
      <translation>ALTERNATIV</translation>
    </message>
    <message>
      <source>One line per request on standard error (always on a terminal)</source>
      <translation>En rad per begäran på standard fel (alltid i en terminal)</translation>
    </message>
    <message>
      <source>Only HTML and text documents</source>
      <translation>Endast HTML- och textdokument</translation>
    </message>
    <message>
      <source>Only documents modified at least D days ago</source>
      <translation>Endast dokument ändrade för minst D dagar sedan</translation>
    </message>
    <message>
      <source>Only documents modified at most D days ago</source>
      <translation>Endast dokument ändrade för högst D dagar sedan</translation>
    </message>
    <message>
      <source>Only documents that have no earlier version</source>
      <translation>Endast dokument som inte har någon tidigare version</translation>
    </message>
    <message>
      <source>Only tell what the archive holds</source>
      <translation>Visa endast vad arkivet innehåller</translation>
    </message>
    <message>
      <source>Only the files of documents no longer online</source>
      <translation>Endast filerna för dokument som inte längre finns online</translation>
    </message>
    <message>
      <source>Only the text counts (the default)</source>
      <translation>Endast texten räknas (standard)</translation>
    </message>
    <message>
      <source>Only these agents of the archive (their codes, see --list)</source>
      <translation>Endast dessa agenter i arkivet (deras koder, se --list)</translation>
    </message>
    <message>
      <source>Only urgent elements (new ones, and those asked for as soon as possible)</source>
      <translation>Endast brådskande element (nya, och de som begärts så snart som möjligt)</translation>
    </message>
    <message>
      <source>Only what lies below this element</source>
      <translation>Endast det som ligger under detta element</translation>
    </message>
    <message>
      <source>Open an agent (its elements are checked)</source>
      <translation>Öppna en agent (dess element kontrolleras)</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Alternativ</translation>
    </message>
    <message>
      <source>Pack the store: empty the recycle bin, remove duplicate, unused and lost files,
repair the tree and copy the tables afresh (the indexes are built at the next start)</source>
      <translation>Komprimera datalagret: töm papperskorgen, ta bort dubblerade, oanvända och förlorade
filer, reparera trädet och kopiera tabellerna på nytt (indexen byggs vid nästa start)</translation>
    </message>
    <message>
      <source>Password of the %1 proxy: </source>
      <translation>Lösenord för proxyn %1: </translation>
    </message>
    <message>
      <source>Positionals</source>
      <translation>Positionsargument</translation>
    </message>
    <message>
      <source>Print this help message and exit</source>
      <translation>Skriv ut detta hjälpmeddelande och avsluta</translation>
    </message>
    <message>
      <source>Quillop captures web sites and watches them change.</source>
      <translation>Quillop samlar in webbplatser och bevakar deras ändringar.</translation>
    </message>
    <message>
      <source>REQUIRED</source>
      <translation>KRÄVS</translation>
    </message>
    <message>
      <source>Rename an agent (its own folders follow)</source>
      <translation>Byt namn på en agent (dess egna mappar följer med)</translation>
    </message>
    <message>
      <source>Rename an element (an agent with its own folders)</source>
      <translation>Byt namn på ett element (en agent med dess egna mappar)</translation>
    </message>
    <message>
      <source>Repairing: damaged records are left out, the indexes built again</source>
      <translation>Reparerar: skadade poster utelämnas, indexen byggs om</translation>
    </message>
    <message>
      <source>Repairing: the indexes are built again</source>
      <translation>Reparerar: indexen byggs om</translation>
    </message>
    <message>
      <source>Replace the store's black list by the archive's</source>
      <translation>Ersätt datalagrets svarta lista med arkivets</translation>
    </message>
    <message>
      <source>SUBCOMMAND</source>
      <translation>UNDERKOMMANDO</translation>
    </message>
    <message>
      <source>SUBCOMMANDS</source>
      <translation>UNDERKOMMANDON</translation>
    </message>
    <message>
      <source>Search the stored documents, notes, names and addresses for words:
  word     counted when present      +word  must be present
  -word    must not be present       "a b"  a phrase
  ?        any one character         *     at the start or end of a word: it may
                                           begin or end inside a longer word
Results are ranked by occurrences: the element's number, its count and its
address, then a line per word. Exit status 1 when nothing was found.</source>
      <translation>Sök efter ord i de lagrade dokumenten, anteckningarna, namnen och adresserna:
  ord      räknas om det finns       +ord   måste finnas
  -ord     får inte finnas           "a b"  en fras
  ?        ett valfritt tecken       *     först eller sist i ett ord: ordet kan
                                           börja eller sluta i ett längre ord
Resultaten rangordnas efter förekomster: elementets nummer, antal och adress,
sedan en rad per ord. Slutstatus 1 när inget hittades.</translation>
    </message>
    <message>
      <source>Serve pages without their changes highlighted</source>
      <translation>Servera sidorna utan att deras ändringar framhävs</translation>
    </message>
    <message>
      <source>Serve the store to browsers as an HTTP proxy until Ctrl+C</source>
      <translation>Servera datalagret till webbläsare som en HTTP-proxy tills Ctrl+C</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1 (offline); Ctrl+C ends.</source>
      <translation>Serverar datalagret som en HTTP-proxy på %1 (offline); Ctrl+C avslutar.</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1; Ctrl+C ends.</source>
      <translation>Serverar datalagret som en HTTP-proxy på %1; Ctrl+C avslutar.</translation>
    </message>
    <message>
      <source>Store in %1</source>
      <translation>Datalager i %1</translation>
    </message>
    <message>
      <source>Store ready in %1</source>
      <translation>Datalagret är klart i %1</translation>
    </message>
    <message>
      <source>Store scripts</source>
      <translation>Lagra skript</translation>
    </message>
    <message>
      <source>Store sounds</source>
      <translation>Lagra ljud</translation>
    </message>
    <message>
      <source>Store the images of its pages</source>
      <translation>Lagra bilderna på dess sidor</translation>
    </message>
    <message>
      <source>Store the password of the http (proxy), ftp or socks proxy in the keyring
(read from the terminal, or from standard input; empty removes it)</source>
      <translation>Lagra lösenordet för http- (proxy), ftp- eller socks-proxyn i nyckelringen
(läses från terminalen eller från standard in; tomt tar bort det)</translation>
    </message>
    <message>
      <source>Store videos</source>
      <translation>Lagra videor</translation>
    </message>
    <message>
      <source>Subcommands</source>
      <translation>Underkommandon</translation>
    </message>
    <message>
      <source>Switch elements (and their contents) on or off</source>
      <translation>Aktivera eller inaktivera element (och deras innehåll)</translation>
    </message>
    <message>
      <source>Switch entries off</source>
      <translation>Inaktivera poster</translation>
    </message>
    <message>
      <source>Switch entries on</source>
      <translation>Aktivera poster</translation>
    </message>
    <message>
      <source>TEXT</source>
      <translation>TEXT</translation>
    </message>
    <message>
      <source>The address under which a browser reads an element through serve</source>
      <translation>Adressen där en webbläsare läser ett element via serve</translation>
    </message>
    <message>
      <source>The agent</source>
      <translation>Agenten</translation>
    </message>
    <message>
      <source>The agent or folder it goes into (else the first open agent)</source>
      <translation>Agenten eller mappen den placeras i (annars den första öppna agenten)</translation>
    </message>
    <message>
      <source>The agents to import (default: those not imported yet)</source>
      <translation>Agenterna att importera (standard: de som inte importerats än)</translation>
    </message>
    <message>
      <source>The agents, with their state and folder</source>
      <translation>Agenterna, med deras tillstånd och mapp</translation>
    </message>
    <message>
      <source>The alarms list</source>
      <translation>Larmlistan</translation>
    </message>
    <message>
      <source>The archive (default: %1 in %2)</source>
      <translation>Arkivet (standard: %1 i %2)</translation>
    </message>
    <message>
      <source>The archive (its first volume)</source>
      <translation>Arkivet (dess första volym)</translation>
    </message>
    <message>
      <source>The beginning of the addresses</source>
      <translation>Början på adresserna</translation>
    </message>
    <message>
      <source>The black list: addresses never captured</source>
      <translation>Den svarta listan: adresser som aldrig samlas in</translation>
    </message>
    <message>
      <source>The data folder of the store</source>
      <translation>Datalagrets datamapp</translation>
    </message>
    <message>
      <source>The day whose date texts are passed over (YYYY-MM-DD)</source>
      <translation>Dagen vars datumtexter hoppas över (YYYY-MM-DD)</translation>
    </message>
    <message>
      <source>The deleted elements' numbers (trash list)</source>
      <translation>De borttagna elementens nummer (trash list)</translation>
    </message>
    <message>
      <source>The deleted elements, by agent</source>
      <translation>De borttagna elementen, per agent</translation>
    </message>
    <message>
      <source>The document</source>
      <translation>Dokumentet</translation>
    </message>
    <message>
      <source>The documents or folders</source>
      <translation>Dokumenten eller mapparna</translation>
    </message>
    <message>
      <source>The element</source>
      <translation>Elementet</translation>
    </message>
    <message>
      <source>The elements</source>
      <translation>Elementen</translation>
    </message>
    <message>
      <source>The elements (with everything below them)</source>
      <translation>Elementen (med allt under dem)</translation>
    </message>
    <message>
      <source>The elements of --scope elements or sites</source>
      <translation>Elementen för --scope elements eller sites</translation>
    </message>
    <message>
      <source>The entries (O active, N off, - covered by a shorter one)</source>
      <translation>Posterna (O aktiv, N inaktiv, - täcks av en kortare)</translation>
    </message>
    <message>
      <source>The first port tried (then the next four); default %1 or %2</source>
      <translation>Den första porten som prövas (sedan de fyra följande); standard %1 eller %2</translation>
    </message>
    <message>
      <source>The folder or the bookmarks file</source>
      <translation>Mappen eller bokmärkesfilen</translation>
    </message>
    <message>
      <source>The folder that holds the .frx files and the agents' folders</source>
      <translation>Mappen som innehåller .frx-filerna och agenternas mappar</translation>
    </message>
    <message>
      <source>The folder to write to (created when missing)</source>
      <translation>Mappen att skriva till (skapas om den saknas)</translation>
    </message>
    <message>
      <source>The folder's name, or a path ending with it</source>
      <translation>Mappens namn, eller en sökväg som slutar med det</translation>
    </message>
    <message>
      <source>The newer file (- : standard input)</source>
      <translation>Den nyare filen (- : standard in)</translation>
    </message>
    <message>
      <source>The next unread document after an element</source>
      <translation>Nästa olästa dokument efter ett element</translation>
    </message>
    <message>
      <source>The older file (- : standard input)</source>
      <translation>Den äldre filen (- : standard in)</translation>
    </message>
    <message>
      <source>The older version (else the one before)</source>
      <translation>Den äldre versionen (annars den föregående)</translation>
    </message>
    <message>
      <source>The page</source>
      <translation>Sidan</translation>
    </message>
    <message>
      <source>The password is in the keyring.</source>
      <translation>Lösenordet finns i nyckelringen.</translation>
    </message>
    <message>
      <source>The password was removed from the keyring.</source>
      <translation>Lösenordet togs bort från nyckelringen.</translation>
    </message>
    <message>
      <source>The recycle bin: deleted elements, until packing</source>
      <translation>Papperskorgen: borttagna element, fram till komprimeringen</translation>
    </message>
    <message>
      <source>The stored versions of a document, or delete one</source>
      <translation>De lagrade versionerna av ett dokument, eller ta bort en</translation>
    </message>
    <message>
      <source>The tree, in display order</source>
      <translation>Trädet, i visningsordning</translation>
    </message>
    <message>
      <source>The version shown (1: the current one)</source>
      <translation>Den version som visas (1: den aktuella)</translation>
    </message>
    <message>
      <source>The words</source>
      <translation>Orden</translation>
    </message>
    <message>
      <source>Their content type (else from NEW's extension)</source>
      <translation>Deras innehållstyp (annars från filändelsen för NEW)</translation>
    </message>
    <message>
      <source>Transfers at once (else the settings' number)</source>
      <translation>Samtidiga överföringar (annars antalet i inställningarna)</translation>
    </message>
    <message>
      <source>UINT</source>
      <translation>HELTAL≥0</translation>
    </message>
    <message>
      <source>Usage</source>
      <translation>Användning</translation>
    </message>
    <message>
      <source>What is due (the default)</source>
      <translation>Det som står på tur (standard)</translation>
    </message>
    <message>
      <source>What is searched (default: all): pages, notes, titles, addresses</source>
      <translation>Vad som genomsöks (standard: alla): pages, notes, titles, addresses</translation>
    </message>
    <message>
      <source>Where its files go (else Agents/NAME in the data folder)</source>
      <translation>Var dess filer hamnar (annars Agents/NAME i datamappen)</translation>
    </message>
    <message>
      <source>Where the agents' files go (default: the data folder's Agents)</source>
      <translation>Var agenternas filer hamnar (standard: Agents i datamappen)</translation>
    </message>
    <message>
      <source>Where the new folder goes (default: the first agent)</source>
      <translation>Var den nya mappen placeras (standard: den första agenten)</translation>
    </message>
    <message>
      <source>Where the path starts (else the agents, then the first open agent)</source>
      <translation>Där sökvägen börjar (annars agenterna, sedan den första öppna agenten)</translation>
    </message>
    <message>
      <source>Where they go: an agent, a folder or a document</source>
      <translation>Var de placeras: en agent, en mapp eller ett dokument</translation>
    </message>
    <message>
      <source>Where to start (else the top of the tree)</source>
      <translation>Var man börjar (annars trädets topp)</translation>
    </message>
    <message>
      <source>Whether NEW is %1, %2 or %3 to OLD</source>
      <translation>Om NEW är %1, %2 eller %3 jämfört med OLD</translation>
    </message>
    <message>
      <source>With --depth: follow links to every server (else only the address's own site)</source>
      <translation>Med --depth: följ länkar till alla servrar (annars endast adressens egen webbplats)</translation>
    </message>
    <message>
      <source>Write documents (and everything below them) as plain files to read anywhere</source>
      <translation>Skriv dokument (och allt under dem) som vanliga filer att läsa var som helst</translation>
    </message>
    <message>
      <source>Write the store, or elements with their contents, into an archive (.qlz)</source>
      <translation>Skriv datalagret, eller element med deras innehåll, till ett arkiv (.qlz)</translation>
    </message>
    <message>
      <source>Write to FILE instead of standard output</source>
      <translation>Skriv till FILE i stället för standard ut</translation>
    </message>
    <message>
      <source>add takes an address, or --from FILE</source>
      <translation>add kräver en adress, eller --from FILE</translation>
    </message>
    <message>
      <source>agent records without their agent file: %1</source>
      <translation>agentposter utan sin agentfil: %1</translation>
    </message>
    <message>
      <source>all: every agent (default); open: the open agents; elements: the elements
named and their contents to --depth; sites: the sites of the elements named</source>
      <translation>all: alla agenter (standard); open: de öppna agenterna; elements: de angivna
elementen och deras innehåll till --depth; sites: de angivna elementens webbplatser</translation>
    </message>
    <message>
      <source>attached files: %1</source>
      <translation>bifogade filer: %1</translation>
    </message>
    <message>
      <source>black list</source>
      <translation>svart lista</translation>
    </message>
    <message>
      <source>black list kept</source>
      <translation>svarta listan behölls</translation>
    </message>
    <message>
      <source>black list replaced</source>
      <translation>svarta listan ersattes</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>kan inte läsa %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>kan inte skriva %1</translation>
    </message>
    <message>
      <source>diff takes a document, or --files OLD NEW</source>
      <translation>diff kräver ett dokument, eller --files OLD NEW</translation>
    </message>
    <message>
      <source>documents: %1</source>
      <translation>dokument: %1</translation>
    </message>
    <message>
      <source>duplicate attached files: %1</source>
      <translation>dubblerade bifogade filer: %1</translation>
    </message>
    <message>
      <source>element %1 is in a closed agent (agent open NAME)</source>
      <translation>element %1 finns i en stängd agent (agent open NAME)</translation>
    </message>
    <message>
      <source>element %1 is not in the recycle bin</source>
      <translation>element %1 finns inte i papperskorgen</translation>
    </message>
    <message>
      <source>element %1 is switched off (activate it first)</source>
      <translation>element %1 är inaktiverat (aktivera det först med activate)</translation>
    </message>
    <message>
      <source>elements are named only with --scope elements or sites</source>
      <translation>element anges endast med --scope elements eller sites</translation>
    </message>
    <message>
      <source>elements moved up to an existing parent: %1</source>
      <translation>element flyttade upp till en befintlig överordnad: %1</translation>
    </message>
    <message>
      <source>error</source>
      <translation>fel</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>avbruten</translation>
    </message>
    <message>
      <source>interrupted, ending the transfers</source>
      <translation>avbruten, avslutar överföringarna</translation>
    </message>
    <message>
      <source>interrupted; no archive written</source>
      <translation>avbruten; inget arkiv skrevs</translation>
    </message>
    <message>
      <source>lost files: %1</source>
      <translation>förlorade filer: %1</translation>
    </message>
    <message>
      <source>modified</source>
      <translation>ändrad</translation>
    </message>
    <message>
      <source>name the elements to export, or give --all</source>
      <translation>ange de element som ska exporteras, eller ange --all</translation>
    </message>
    <message>
      <source>nearly identical (only mark-up changed)</source>
      <translation>nästan identisk (endast märkningen ändrad)</translation>
    </message>
    <message>
      <source>nearly identical (only numbers, dates or mark-up changed)</source>
      <translation>nästan identisk (endast tal, datum eller märkning ändrade)</translation>
    </message>
    <message>
      <source>new</source>
      <translation>ny</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>ingen agent %1</translation>
    </message>
    <message>
      <source>no agent to import in %1</source>
      <translation>ingen agent att importera i %1</translation>
    </message>
    <message>
      <source>no command given (see quillop-cli --help)</source>
      <translation>inget kommando angivet (se quillop-cli --help)</translation>
    </message>
    <message>
      <source>no keyring answered: the password was not stored (without a keyring it can stay in %1, in the clear)</source>
      <translation>ingen nyckelring svarade: lösenordet lagrades inte (utan nyckelring kan det ligga kvar i %1, i klartext)</translation>
    </message>
    <message>
      <source>no keyring here: the password was not stored</source>
      <translation>ingen nyckelring här: lösenordet lagrades inte</translation>
    </message>
    <message>
      <source>no password given</source>
      <translation>inget lösenord angivet</translation>
    </message>
    <message>
      <source>no store in %1 (create one with quillop-cli init, or give --data)</source>
      <translation>inget datalager i %1 (skapa ett med quillop-cli init, eller ange --data)</translation>
    </message>
    <message>
      <source>no stored page to read for element %1</source>
      <translation>ingen lagrad sida att läsa för element %1</translation>
    </message>
    <message>
      <source>no version %1 stored</source>
      <translation>ingen version %1 lagrad</translation>
    </message>
    <message>
      <source>not KEY=VALUE: %1</source>
      <translation>inte KEY=VALUE: %1</translation>
    </message>
    <message>
      <source>nothing was deleted</source>
      <translation>inget togs bort</translation>
    </message>
    <message>
      <source>nothing was marked read</source>
      <translation>inget markerades som läst</translation>
    </message>
    <message>
      <source>nothing was marked unread</source>
      <translation>inget markerades som oläst</translation>
    </message>
    <message>
      <source>nothing was refreshed</source>
      <translation>inget uppdaterades</translation>
    </message>
    <message>
      <source>nothing was switched</source>
      <translation>inget växlades</translation>
    </message>
    <message>
      <source>only one file can be standard input</source>
      <translation>endast en fil kan vara standard in</translation>
    </message>
    <message>
      <source>problem: %1</source>
      <translation>problem: %1</translation>
    </message>
    <message>
      <source>proxy, ftp or socks</source>
      <translation>proxy, ftp eller socks</translation>
    </message>
    <message>
      <source>records kept: %1</source>
      <translation>poster som behölls: %1</translation>
    </message>
    <message>
      <source>repaired: %1</source>
      <translation>reparerat: %1</translation>
    </message>
    <message numerus="yes">
      <source>tag %1: %n keys</source>
      <translation>
        <numerusform>tagg %1: %n nyckel</numerusform>
        <numerusform>tagg %1: %n nycklar</numerusform>
      </translation>
    </message>
    <message>
      <source>the query has no word to search for</source>
      <translation>frågan har inget ord att söka efter</translation>
    </message>
    <message>
      <source>the work stopped: %1</source>
      <translation>arbetet stoppades: %1</translation>
    </message>
    <message>
      <source>this element has no address to open</source>
      <translation>detta element har ingen adress att öppna</translation>
    </message>
    <message>
      <source>transfers: %1 running, %2 done, %3 waiting  |  analysis: %4 waiting, %5 reading  |  %6 pages/s  %7 %8  %9</source>
      <translation>överföringar: %1 pågår, %2 klara, %3 väntar  |  analys: %4 väntar, %5 läses  |  %6 sidor/s  %7 %8  %9</translation>
    </message>
    <message>
      <source>unchanged</source>
      <translation>oförändrad</translation>
    </message>
    <message>
      <source>unused attached files: %1 (moved to their page's agent: %2)</source>
      <translation>oanvända bifogade filer: %1 (flyttade till sin sidas agent: %2)</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n fil utelämnad: större än gränsen för dokument eller utrymmet på disken</numerusform>
        <numerusform>%n filer utelämnade: större än gränsen för dokument eller utrymmet på disken</numerusform>
      </translation>
    </message>
    <message>
      <source>Only the elements' settings, without any file</source>
      <translation>Endast elementens inställningar, utan några filer</translation>
    </message>
    <message>
      <source>The whole store, with its black list, its files, attached files and previous versions: a backup</source>
      <translation>Hela databasen, med dess svarta lista, filer, bifogade filer och tidigare versioner: en säkerhetskopia</translation>
    </message>
    <message>
      <source>the store should be packed (quillop-cli pack)</source>
      <translation>databasen bör komprimeras (quillop-cli pack)</translation>
    </message>
    <message numerus="yes">
      <source>%n elements changed</source>
      <translation>
        <numerusform>%n element ändrat</numerusform>
        <numerusform>%n element ändrade</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n lokal adress importerades inaktiv: aktivera den för att kontrollera den igen</numerusform>
        <numerusform>%n lokala adresser importerades inaktiva: aktivera dem för att kontrollera dem igen</numerusform>
      </translation>
    </message>
    <message>
      <source>Also everything below the elements (their names and addresses excepted)</source>
      <translation>Även allt under elementen (utom deras namn och adresser)</translation>
    </message>
    <message>
      <source>Change the options of elements</source>
      <translation>Ändra elements alternativ</translation>
    </message>
    <message>
      <source>The attached files of a stored page, with their state</source>
      <translation>En sparad sidas bifogade filer, med deras tillstånd</translation>
    </message>
    <message>
      <source>The elements, then their options: name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
and the flags (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</source>
      <translation>Elementen, sedan deras alternativ: name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
och flaggorna (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</translation>
    </message>
    <message>
      <source>The frames and links of a stored page (its attached files: files ID)</source>
      <translation>En sparad sidas ramar och länkar (dess bifogade filer: files ID)</translation>
    </message>
    <message>
      <source>name the elements to change</source>
      <translation>ange elementen som ska ändras</translation>
    </message>
    <message>
      <source>no KEY=VALUE to set</source>
      <translation>ingen NYCKEL=VÄRDE att ställa in</translation>
    </message>
    <message>
      <source>next: %1</source>
      <translation>nästa: %1</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Spara</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Spara alla</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öppna</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ja</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>Ja till &amp;alla</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Nej</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>N&amp;ej till alla</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Försök igen</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>Ignorera</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Stäng</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Förkasta</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hjälp</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Verkställ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Återställ</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Återställ standardvärden</translation>
    </message>
  </context>
  <context>
    <name>Commands</name>
    <message>
      <source>   Home   </source>
      <translation>   Start   </translation>
    </message>
    <message>
      <source>  Parent  </source>
      <translation>  Överordnad  </translation>
    </message>
    <message>
      <source>&amp;Connection</source>
      <translation>A&amp;nslutning</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>&amp;Redigera</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Arkiv</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Hjälp</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Visa</translation>
    </message>
    <message>
      <source>&amp;Window</source>
      <translation>&amp;Fönster</translation>
    </message>
    <message>
      <source>About...</source>
      <translation>Om...</translation>
    </message>
    <message>
      <source>Activate</source>
      <translation>Aktivera</translation>
    </message>
    <message>
      <source>Add to black list...</source>
      <translation>Lägg till i svart lista...</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Larm</translation>
    </message>
    <message>
      <source>Assistant</source>
      <translation>Guide</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Bifogade filer</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Bakåt</translation>
    </message>
    <message>
      <source>Backup and restore...</source>
      <translation>Säkerhetskopiera och återställ...</translation>
    </message>
    <message>
      <source>Black list</source>
      <translation>Svart lista</translation>
    </message>
    <message>
      <source>Bright</source>
      <translation>Ljust</translation>
    </message>
    <message>
      <source>Capture new site...</source>
      <translation>Samla in ny webbplats...</translation>
    </message>
    <message>
      <source>Cascade</source>
      <translation>Överlappande</translation>
    </message>
    <message>
      <source>Change Quillop's look</source>
      <translation>Ändra Quillops utseende</translation>
    </message>
    <message>
      <source>Choose connection...</source>
      <translation>Välj anslutning...</translation>
    </message>
    <message>
      <source>Close agent</source>
      <translation>Stäng agent</translation>
    </message>
    <message>
      <source>Close all agents</source>
      <translation>Stäng alla agenter</translation>
    </message>
    <message>
      <source>Close the view</source>
      <translation>Stäng vyn</translation>
    </message>
    <message>
      <source>Collapse tree structure</source>
      <translation>Fäll ihop trädstrukturen</translation>
    </message>
    <message>
      <source>Colored</source>
      <translation>Färgat</translation>
    </message>
    <message>
      <source>Commands of the selection</source>
      <translation>Kommandon för markeringen</translation>
    </message>
    <message>
      <source>Content view</source>
      <translation>Innehållsvy</translation>
    </message>
    <message>
      <source>Copy</source>
      <translation>Kopiera</translation>
    </message>
    <message>
      <source>Copy URL to clipboard</source>
      <translation>Kopiera URL till urklipp</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ta bort</translation>
    </message>
    <message>
      <source>Document view</source>
      <translation>Dokumentvy</translation>
    </message>
    <message>
      <source>Don't start new downloads</source>
      <translation>Starta inga nya nedladdningar</translation>
    </message>
    <message>
      <source>Download on opening</source>
      <translation>Ladda ned vid start</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Nedladdningar</translation>
    </message>
    <message>
      <source>Edit notes...</source>
      <translation>Redigera anteckningar...</translation>
    </message>
    <message>
      <source>Emphasized</source>
      <translation>Betonat</translation>
    </message>
    <message>
      <source>Enlarge left part</source>
      <translation>Förstora vänstra delen</translation>
    </message>
    <message>
      <source>Enlarge right part</source>
      <translation>Förstora högra delen</translation>
    </message>
    <message>
      <source>Enlarge/Reduce</source>
      <translation>Förstora/förminska</translation>
    </message>
    <message>
      <source>Enlarge/reduce</source>
      <translation>Förstora/förminska</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Avsluta</translation>
    </message>
    <message>
      <source>Expand tree structure</source>
      <translation>Expandera trädstrukturen</translation>
    </message>
    <message>
      <source>Expert mode</source>
      <translation>Expertläge</translation>
    </message>
    <message>
      <source>Export...</source>
      <translation>Exportera...</translation>
    </message>
    <message>
      <source>Full screen</source>
      <translation>Helskärm</translation>
    </message>
    <message>
      <source>Grouped properties...</source>
      <translation>Grupperade egenskaper...</translation>
    </message>
    <message>
      <source>Hang up now</source>
      <translation>Koppla ned nu</translation>
    </message>
    <message>
      <source>Hang up once finished</source>
      <translation>Koppla ned när allt är klart</translation>
    </message>
    <message>
      <source>Help index</source>
      <translation>Hjälpindex</translation>
    </message>
    <message>
      <source>Help summary</source>
      <translation>Hjälpöversikt</translation>
    </message>
    <message>
      <source>Highlighting mode</source>
      <translation>Framhävningsläge</translation>
    </message>
    <message>
      <source>Import IE's favorites...</source>
      <translation>Importera IE-favoriter...</translation>
    </message>
    <message>
      <source>Import from Ferrix/Nettrapper...</source>
      <translation>Importera från Ferrix/Nettrapper...</translation>
    </message>
    <message>
      <source>Information view</source>
      <translation>Informationsvy</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Språk</translation>
    </message>
    <message>
      <source>Management</source>
      <translation>Hantering</translation>
    </message>
    <message>
      <source>Mark as</source>
      <translation>Markera som</translation>
    </message>
    <message>
      <source>Maximise the view</source>
      <translation>Maximera vyn</translation>
    </message>
    <message>
      <source>Minded</source>
      <translation>Dämpat</translation>
    </message>
    <message>
      <source>Modern</source>
      <translation>Modernt</translation>
    </message>
    <message>
      <source>Navigation</source>
      <translation>Navigering</translation>
    </message>
    <message>
      <source>New address...</source>
      <translation>Ny adress...</translation>
    </message>
    <message>
      <source>New agent...</source>
      <translation>Ny agent...</translation>
    </message>
    <message>
      <source>New folder</source>
      <translation>Ny mapp</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Framåt</translation>
    </message>
    <message>
      <source>Next address never read</source>
      <translation>Nästa aldrig lästa adress</translation>
    </message>
    <message>
      <source>Next element</source>
      <translation>Nästa element</translation>
    </message>
    <message>
      <source>Next unread address</source>
      <translation>Nästa olästa adress</translation>
    </message>
    <message>
      <source>Not read</source>
      <translation>Oläst</translation>
    </message>
    <message>
      <source>Open agent...</source>
      <translation>Öppna agent...</translation>
    </message>
    <message>
      <source>Open all agents</source>
      <translation>Öppna alla agenter</translation>
    </message>
    <message>
      <source>Open in associated program</source>
      <translation>Öppna i associerat program</translation>
    </message>
    <message>
      <source>Packing...</source>
      <translation>Komprimering...</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Inställningar...</translation>
    </message>
    <message>
      <source>Previous element</source>
      <translation>Föregående element</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Skriv ut</translation>
    </message>
    <message>
      <source>Print page layout...</source>
      <translation>Utskriftsformat...</translation>
    </message>
    <message>
      <source>Print preview</source>
      <translation>Förhandsgranska utskrift</translation>
    </message>
    <message>
      <source>Print...</source>
      <translation>Skriv ut...</translation>
    </message>
    <message>
      <source>Progression</source>
      <translation>Förlopp</translation>
    </message>
    <message>
      <source>Properties...</source>
      <translation>Egenskaper...</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Läst</translation>
    </message>
    <message>
      <source>Rebuild server structure...</source>
      <translation>Återskapa serverstruktur...</translation>
    </message>
    <message>
      <source>Recycle bin</source>
      <translation>Papperskorg</translation>
    </message>
    <message>
      <source>Refresh</source>
      <translation>Uppdatera</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Byt namn</translation>
    </message>
    <message>
      <source>Save as...</source>
      <translation>Spara som...</translation>
    </message>
    <message>
      <source>Search in help</source>
      <translation>Sök i hjälpen</translation>
    </message>
    <message>
      <source>Search...</source>
      <translation>Sök...</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Markera alla</translation>
    </message>
    <message>
      <source>Slideshow...</source>
      <translation>Bildspel...</translation>
    </message>
    <message>
      <source>Source</source>
      <translation>Källkod</translation>
    </message>
    <message>
      <source>Start downloading</source>
      <translation>Starta nedladdning</translation>
    </message>
    <message>
      <source>Stay ready to download</source>
      <translation>Var redo att ladda ned</translation>
    </message>
    <message>
      <source>Stripes</source>
      <translation>Randigt</translation>
    </message>
    <message>
      <source>Switch between the tree and the view</source>
      <translation>Växla mellan trädet och vyn</translation>
    </message>
    <message>
      <source>Text on right</source>
      <translation>Text till höger</translation>
    </message>
    <message>
      <source>Text under</source>
      <translation>Text under</translation>
    </message>
    <message>
      <source>Tile horizontally</source>
      <translation>Sida vid sida vågrätt</translation>
    </message>
    <message>
      <source>Tile vertically</source>
      <translation>Sida vid sida lodrätt</translation>
    </message>
    <message>
      <source>Tool bars</source>
      <translation>Verktygsfält</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Versioner</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Fönster</translation>
    </message>
    <message>
      <source>Without text</source>
      <translation>Utan text</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Lägg till en partiell adress i svart lista</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Ta bort bifogade filer</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Ange början på adresserna som ska exkluderas</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>Inga nya dokument eller bifogade filer som motsvarar villkoren skapas i framtiden, om du inte själv klickar på en länk.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop ignorerar dessa adresser vid insamling</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Visa lista...</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>De inkluderade dokumenten är bilder, formatmallar, JavaScript-filer, flash osv...</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>Markeringen</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Denna server</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Denna webbplats</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Svart lista</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Ta bort markerade adresser</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::DownloadsWindow</name>
    <message>
      <source>Attached last</source>
      <translation>Bifogade sist</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Ladda inte ned / avbryt</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Nedladdningar</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Huvuddokument (de i trädvyn)
laddas ned först</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Endast dokument som ska laddas ned "Så snart som möjligt" uppdateras</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Endast brådskande</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Återstående tid</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>Körs</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Hastighet</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Totalt</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>samtidiga filer </translation>
    </message>
  </context>
  <context>
    <name>quillop::application::ElementsFeature</name>
    <message>
      <source>Agent:</source>
      <translation>Agent:</translation>
    </message>
    <message>
      <source>Every agent is open.</source>
      <translation>Alla agenter är öppna.</translation>
    </message>
    <message>
      <source>Html files (*.htm *.html *.shtml);;Text files (*.txt *.doc);;Image files (*.gif *.jpg *.jpeg *.png);;All types (*)</source>
      <translation>HTML-filer (*.htm *.html *.shtml);;Textfiler (*.txt *.doc);;Bildfiler (*.gif *.jpg *.jpeg *.png);;Alla typer (*)</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Anteckningar</translation>
    </message>
    <message>
      <source>Open agent</source>
      <translation>Öppna agent</translation>
    </message>
    <message>
      <source>The file could not be written: %1</source>
      <translation>Filen kunde inte skrivas: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::SourceWindow</name>
    <message>
      <source>Find in the source</source>
      <translation>Sök i källkoden</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Sök nästa</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Endast de första %1 MB av filen visas.</translation>
    </message>
    <message>
      <source>Source: %1</source>
      <translation>Källkod: %1</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Den lagrade filen kan inte läsas: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeFeature</name>
    <message>
      <source>Bookmarks (*.html *.htm);;Internet shortcuts (*.url)</source>
      <translation>Bokmärken (*.html *.htm);;Internetgenvägar (*.url)</translation>
    </message>
    <message>
      <source>Import favorites</source>
      <translation>Importera favoriter</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Be om bekräftelse</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Visa inte detta meddelande igen</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Ja</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Stoppa</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Återstående tid: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::UpkeepFeature</name>
    <message numerus="yes">
      <source>%n documents moved</source>
      <translation>
        <numerusform>%n dokument flyttat</numerusform>
        <numerusform>%n dokument flyttade</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::AttachedView</name>
    <message>
      <source>Attached files</source>
      <translation>Bifogade filer</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Börjar med</translation>
    </message>
    <message>
      <source>Miniatures</source>
      <translation>Miniatyrer</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ContentView</name>
    <message>
      <source>All content</source>
      <translation>Allt innehåll</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Alla element i alla undermappar
till det markerade elementet visas</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Visa eller dölj mapparna i listan</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Innehåll</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Dölj mappar</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Om denna ruta är ikryssad ändras inte fönstrets innehåll,
även om du dubbelklickar på ett element eller markerar ett annat i trädstrukturen</translation>
    </message>
    <message>
      <source>Lock</source>
      <translation>Lås</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Samma nivå</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Trädstruktur</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Bakåt</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Surfa fritt</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Surfa på den levande webben i denna vy, för att logga in på en webbplats innan den samlas in</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Förstora tecknen</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Förstora tecknen
Fungerar endast om de inte har fast storlek</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Förstora hela sidan</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Följ klick</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Hittad</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Framhäv allt nytt på sidan</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Framåt</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Nästa förekomst på sidan</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Hittades inte</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Inte öppnad: %1</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Föregående förekomst på sidan</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Förminska tecknen</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Förminska tecknen
Fungerar endast om de inte har fast storlek</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Förminska hela sidan</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Uppdatera visningen</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Återställ skalan till 100%</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Sök på sidan</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>När denna knapp är intryckt och Quillop är ansluten
kommer programmet ihåg den senast klickade länken och visar den så snart den är nedladdad
(om du inte klickar på sidans bakgrund)</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Quillops startsida</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Bildvy</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Maximal storlek</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Verklig storlek</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Verklig storlek om det finns tillräckligt med utrymme</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Zooma in</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Zooma ut</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ViewingFeature</name>
    <message>
      <source>Could not print: %1</source>
      <translation>Kunde inte skriva ut: %1</translation>
    </message>
    <message>
      <source>Printed.</source>
      <translation>Utskrivet.</translation>
    </message>
    <message>
      <source>Printed: %1</source>
      <translation>Utskrivet: %1</translation>
    </message>
    <message>
      <source>Printing...</source>
      <translation>Skriver ut...</translation>
    </message>
    <message>
      <source>The page could not be printed.</source>
      <translation>Sidan kunde inte skrivas ut.</translation>
    </message>
  </context>
</TS>
