<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
  <context>
    <name>Quillop</name>
    <message>
      <source>@DBIndexation</source>
      <extracomment>English: Indexing...</extracomment>
      <translation>Indeksowanie...</translation>
    </message>
    <message>
      <source>@DBIndexationMsg</source>
      <extracomment>English: Indexes allow data to be accessed faster</extracomment>
      <translation>Indeksy przyspieszają dostęp do danych</translation>
    </message>
    <message>
      <source>@DBVerification</source>
      <extracomment>English: Checking...</extracomment>
      <translation>Sprawdzanie...</translation>
    </message>
    <message>
      <source>@DBVerification2</source>
      <extracomment>English: After update or accidental abort</extracomment>
      <translation>Po aktualizacji lub nieoczekiwanym przerwaniu</translation>
    </message>
    <message>
      <source>@DossierFtp</source>
      <extracomment>English: FTP folder</extracomment>
      <translation>Folder FTP</translation>
    </message>
    <message>
      <source>@FromIECache</source>
      <extracomment>English: Found in the browser's cache</extracomment>
      <translation>Znaleziono w pamięci podręcznej przeglądarki</translation>
    </message>
    <message>
      <source>@NotDownloaded</source>
      <extracomment>English: Not downloaded</extracomment>
      <translation>Nie pobrano</translation>
    </message>
    <message>
      <source>@Busy</source>
      <extracomment>English: Busy</extracomment>
      <translation>Zajęty</translation>
    </message>
    <message>
      <source>@ProtocolError</source>
      <extracomment>English: Protocol error</extracomment>
      <translation>Błąd protokołu</translation>
    </message>
    <message>
      <source>@NotRespondingTemp</source>
      <extracomment>English: Server temporarily inaccessible</extracomment>
      <translation>Serwer chwilowo niedostępny</translation>
    </message>
    <message>
      <source>@NotResponding</source>
      <extracomment>English: Server not responding</extracomment>
      <translation>Serwer nie odpowiada</translation>
    </message>
    <message>
      <source>@PartialTransmission</source>
      <extracomment>English: Partial transmission</extracomment>
      <translation>Częściowa transmisja</translation>
    </message>
    <message>
      <source>@TimeOut</source>
      <extracomment>English: Time out</extracomment>
      <translation>Przekroczono limit czasu</translation>
    </message>
    <message>
      <source>@Aborted</source>
      <extracomment>English: Aborted</extracomment>
      <translation>Przerwano</translation>
    </message>
    <message>
      <source>@RelocationToSameAddress</source>
      <extracomment>English: Relocation to the same address</extracomment>
      <translation>Przekierowanie na ten sam adres</translation>
    </message>
    <message>
      <source>@RelocationToFtp</source>
      <extracomment>English: Relocation to ftp</extracomment>
      <translation>Przekierowanie na ftp</translation>
    </message>
    <message>
      <source>@TooRelocations</source>
      <extracomment>English: Too many relocations </extracomment>
      <translation>Zbyt wiele przekierowań </translation>
    </message>
    <message>
      <source>@FileInUse</source>
      <extracomment>English: Can't access the file while in use</extracomment>
      <translation>Brak dostępu do pliku, który jest w użyciu</translation>
    </message>
    <message>
      <source>@100</source>
      <extracomment>English: Continue</extracomment>
      <translation>Kontynuuj</translation>
    </message>
    <message>
      <source>@101</source>
      <extracomment>English: Switching protocols</extracomment>
      <translation>Przełączanie protokołów</translation>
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
      <translation>Utworzono</translation>
    </message>
    <message>
      <source>@202</source>
      <extracomment>English: Accepted</extracomment>
      <translation>Przyjęto</translation>
    </message>
    <message>
      <source>@203</source>
      <extracomment>English: Non-Authoritative information</extracomment>
      <translation>Informacja nieautorytatywna</translation>
    </message>
    <message>
      <source>@204</source>
      <extracomment>English: No content</extracomment>
      <translation>Brak zawartości</translation>
    </message>
    <message>
      <source>@205</source>
      <extracomment>English: Reset content</extracomment>
      <translation>Resetowanie zawartości</translation>
    </message>
    <message>
      <source>@206</source>
      <extracomment>English: Loaded in several times</extracomment>
      <translation>Pobrano w kilku częściach</translation>
    </message>
    <message>
      <source>@211</source>
      <extracomment>English: System status</extracomment>
      <translation>Stan systemu</translation>
    </message>
    <message>
      <source>@212</source>
      <extracomment>English: Directory status</extracomment>
      <translation>Stan katalogu</translation>
    </message>
    <message>
      <source>@213</source>
      <extracomment>English: File status</extracomment>
      <translation>Stan pliku</translation>
    </message>
    <message>
      <source>@214</source>
      <extracomment>English: Help message</extracomment>
      <translation>Komunikat pomocy</translation>
    </message>
    <message>
      <source>@220</source>
      <extracomment>English: Service ready for new user</extracomment>
      <translation>Usługa gotowa dla nowego użytkownika</translation>
    </message>
    <message>
      <source>@221</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@225</source>
      <extracomment>English: Data connection open</extracomment>
      <translation>Połączenie danych otwarte</translation>
    </message>
    <message>
      <source>@226</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@227</source>
      <extracomment>English: Entering Passive Mode</extracomment>
      <translation>Przejście w tryb pasywny</translation>
    </message>
    <message>
      <source>@230</source>
      <extracomment>English: User logged in</extracomment>
      <translation>Użytkownik zalogowany</translation>
    </message>
    <message>
      <source>@250</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@300</source>
      <extracomment>English: Multiple choices</extracomment>
      <translation>Wiele możliwości</translation>
    </message>
    <message>
      <source>@301</source>
      <extracomment>English: Moved permanently</extracomment>
      <translation>Przeniesiono na stałe</translation>
    </message>
    <message>
      <source>@302</source>
      <extracomment>English: Moved temporarily</extracomment>
      <translation>Przeniesiono tymczasowo</translation>
    </message>
    <message>
      <source>@303</source>
      <extracomment>English: See other</extracomment>
      <translation>Zobacz inny</translation>
    </message>
    <message>
      <source>@304</source>
      <extracomment>English: Not modified</extracomment>
      <translation>Niezmieniony</translation>
    </message>
    <message>
      <source>@305</source>
      <extracomment>English: Use proxy</extracomment>
      <translation>Użyj serwera proxy</translation>
    </message>
    <message>
      <source>@331</source>
      <extracomment>English: User name okay, need password</extracomment>
      <translation>Nazwa użytkownika poprawna, wymagane hasło</translation>
    </message>
    <message>
      <source>@332</source>
      <extracomment>English: Need account for login</extracomment>
      <translation>Logowanie wymaga konta</translation>
    </message>
    <message>
      <source>@350</source>
      <extracomment>English: Requested file action pending further information</extracomment>
      <translation>Żądana operacja na pliku czeka na dalsze informacje</translation>
    </message>
    <message>
      <source>@400</source>
      <extracomment>English: Bad request</extracomment>
      <translation>Błędne żądanie</translation>
    </message>
    <message>
      <source>@401</source>
      <extracomment>English: Unauthorized : need login and password</extracomment>
      <translation>Brak autoryzacji: wymagany login i hasło</translation>
    </message>
    <message>
      <source>@402</source>
      <extracomment>English: Payment required</extracomment>
      <translation>Wymagana płatność</translation>
    </message>
    <message>
      <source>@403</source>
      <extracomment>English: Access forbidden</extracomment>
      <translation>Dostęp zabroniony</translation>
    </message>
    <message>
      <source>@404</source>
      <extracomment>English: Not found</extracomment>
      <translation>Nie znaleziono</translation>
    </message>
    <message>
      <source>@405</source>
      <extracomment>English: Method not allowed</extracomment>
      <translation>Niedozwolona metoda</translation>
    </message>
    <message>
      <source>@406</source>
      <extracomment>English: Not acceptable</extracomment>
      <translation>Nieakceptowalne</translation>
    </message>
    <message>
      <source>@407</source>
      <extracomment>English: Proxy authentication required</extracomment>
      <translation>Wymagane uwierzytelnienie w serwerze proxy</translation>
    </message>
    <message>
      <source>@408</source>
      <extracomment>English: Request timeout</extracomment>
      <translation>Przekroczono czas żądania</translation>
    </message>
    <message>
      <source>@409</source>
      <extracomment>English: Conflict</extracomment>
      <translation>Konflikt</translation>
    </message>
    <message>
      <source>@410</source>
      <extracomment>English: Gone</extracomment>
      <translation>Usunięto na stałe</translation>
    </message>
    <message>
      <source>@411</source>
      <extracomment>English: Length required</extracomment>
      <translation>Wymagana długość</translation>
    </message>
    <message>
      <source>@412</source>
      <extracomment>English: Precondition failed</extracomment>
      <translation>Niespełniony warunek wstępny</translation>
    </message>
    <message>
      <source>@413</source>
      <extracomment>English: Request entity too large</extracomment>
      <translation>Zbyt duże żądanie</translation>
    </message>
    <message>
      <source>@414</source>
      <extracomment>English: Request-URI too long</extracomment>
      <translation>Zbyt długi URI żądania</translation>
    </message>
    <message>
      <source>@415</source>
      <extracomment>English: Unsupported media type</extracomment>
      <translation>Nieobsługiwany typ danych</translation>
    </message>
    <message>
      <source>@416</source>
      <extracomment>English: Requested range not acceptable</extracomment>
      <translation>Żądany zakres niedostępny</translation>
    </message>
    <message>
      <source>@421</source>
      <extracomment>English: Service not available</extracomment>
      <translation>Usługa niedostępna</translation>
    </message>
    <message>
      <source>@425</source>
      <extracomment>English: Can't open data connection.</extracomment>
      <translation>Nie można otworzyć połączenia danych.</translation>
    </message>
    <message>
      <source>@426</source>
      <extracomment>English: Connection closed; transfer aborted</extracomment>
      <translation>Połączenie zamknięte; transfer przerwany</translation>
    </message>
    <message>
      <source>@450</source>
      <extracomment>English: Requested file action not taken. File unavailable (e.g., file busy)</extracomment>
      <translation>Nie wykonano żądanej operacji na pliku. Plik niedostępny (np. zajęty)</translation>
    </message>
    <message>
      <source>@451</source>
      <extracomment>English: Requested action aborted: local error in processing</extracomment>
      <translation>Przerwano żądaną operację: lokalny błąd przetwarzania</translation>
    </message>
    <message>
      <source>@452</source>
      <extracomment>English: Requested action not taken. Insufficient storage space in system</extracomment>
      <translation>Nie wykonano żądanej operacji. Za mało miejsca w systemie</translation>
    </message>
    <message>
      <source>@500</source>
      <extracomment>English: Internal server error</extracomment>
      <translation>Wewnętrzny błąd serwera</translation>
    </message>
    <message>
      <source>@501</source>
      <extracomment>English: Not implemented</extracomment>
      <translation>Nie zaimplementowano</translation>
    </message>
    <message>
      <source>@502</source>
      <extracomment>English: Bad gateway</extracomment>
      <translation>Błędna brama</translation>
    </message>
    <message>
      <source>@503</source>
      <extracomment>English: Service unavailable</extracomment>
      <translation>Usługa niedostępna</translation>
    </message>
    <message>
      <source>@504</source>
      <extracomment>English: Gateway timeout</extracomment>
      <translation>Przekroczono czas bramy</translation>
    </message>
    <message>
      <source>@505</source>
      <extracomment>English: HTTP version not supported</extracomment>
      <translation>Nieobsługiwana wersja HTTP</translation>
    </message>
    <message>
      <source>@508</source>
      <extracomment>English: Unused</extracomment>
      <translation>Nieużywany</translation>
    </message>
    <message>
      <source>@530</source>
      <extracomment>English: Not logged in</extracomment>
      <translation>Nie zalogowano</translation>
    </message>
    <message>
      <source>@550</source>
      <extracomment>English: Requested action not taken. File unavailable</extracomment>
      <translation>Nie wykonano żądanej operacji. Plik niedostępny</translation>
    </message>
    <message>
      <source>@553</source>
      <extracomment>English: Requested action not taken. File name not allowed</extracomment>
      <translation>Nie wykonano żądanej operacji. Niedozwolona nazwa pliku</translation>
    </message>
    <message>
      <source>@Bytes</source>
      <extracomment>English: bytes</extracomment>
      <translation>bajtów</translation>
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
      <translation>miesięcy</translation>
    </message>
    <message>
      <source>@Days</source>
      <extracomment>English: days</extracomment>
      <translation>dni</translation>
    </message>
    <message>
      <source>@Hours</source>
      <extracomment>English: hours</extracomment>
      <translation>godzin</translation>
    </message>
    <message>
      <source>@Hour</source>
      <extracomment>English: hour</extracomment>
      <translation>godzina</translation>
    </message>
    <message>
      <source>@Minutes</source>
      <extracomment>English: minutes</extracomment>
      <translation>minut</translation>
    </message>
    <message>
      <source>@Manual</source>
      <extracomment>English: Manual</extracomment>
      <translation>Ręcznie</translation>
    </message>
    <message>
      <source>@TimeFormat</source>
      <extracomment>English: hh:mm</extracomment>
      <translation>hh:mm</translation>
    </message>
    <message>
      <source>@Automatic</source>
      <extracomment>English: Automatic</extracomment>
      <translation>Automatycznie</translation>
    </message>
    <message>
      <source>@PeriodicEveryMinutes</source>
      <extracomment>English: Every %d minutes</extracomment>
      <translation>Co %d min</translation>
    </message>
    <message>
      <source>@PeriodicEveryHours</source>
      <extracomment>English: Every %d hours</extracomment>
      <translation>Co %d godz.</translation>
    </message>
    <message>
      <source>@PeriodicEveryDays</source>
      <extracomment>English: Every %d days</extracomment>
      <translation>Co %d dni</translation>
    </message>
    <message>
      <source>@PeriodicEveryMonths</source>
      <extracomment>English: Every %d months</extracomment>
      <translation>Co %d mies.</translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMinutes</source>
      <extracomment>English: %d minutes after modification, </extracomment>
      <translation>%d min po zmianie, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifHours</source>
      <extracomment>English: %d hours after modification, </extracomment>
      <translation>%d godz. po zmianie, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifDays</source>
      <extracomment>English: %d days after modification, </extracomment>
      <translation>%d dni po zmianie, </translation>
    </message>
    <message>
      <source>@PeriodicAfterModifMonths</source>
      <extracomment>English: %d months after modification, </extracomment>
      <translation>%d mies. po zmianie, </translation>
    </message>
    <message>
      <source>@PeriodicThenEachMinutes</source>
      <extracomment>English: then each %d minutes</extracomment>
      <translation>następnie co %d min</translation>
    </message>
    <message>
      <source>@PeriodicThenEachHours</source>
      <extracomment>English: then each %d hours</extracomment>
      <translation>następnie co %d godz.</translation>
    </message>
    <message>
      <source>@PeriodicThenEachDays</source>
      <extracomment>English: then each %d days</extracomment>
      <translation>następnie co %d dni</translation>
    </message>
    <message>
      <source>@PeriodicThenEachMonths</source>
      <extracomment>English: then each %d months</extracomment>
      <translation>następnie co %d mies.</translation>
    </message>
    <message>
      <source>@OnlyIfRead</source>
      <extracomment>English: Only if read</extracomment>
      <translation>Tylko po przeczytaniu</translation>
    </message>
    <message>
      <source>@OnlyIfPageChanged</source>
      <extracomment>English: Only if page modified</extracomment>
      <translation>Tylko gdy strona się zmieniła</translation>
    </message>
    <message>
      <source>@AgentNonTrouve</source>
      <extracomment>English: Agent %s not found in the database</extracomment>
      <translation>Nie znaleziono agenta %s w bazie danych</translation>
    </message>
    <message>
      <source>@FichierQlpManquant</source>
      <extracomment>English: The file %s.qlp is missing.
In order to access the agent with the same name please put it back in the same place.
The absence of this file will result in the agent information being erased
from the database during the next packing.</extracomment>
      <translation>Brak pliku %s.qlp.
Aby uzyskać dostęp do agenta o tej samej nazwie, umieść plik z powrotem w tym samym miejscu.
Brak tego pliku spowoduje usunięcie informacji o agencie
z bazy danych podczas następnego kompaktowania.</translation>
    </message>
    <message>
      <source>@FichierQlpManquantWithPath</source>
      <extracomment>English: ... with the line</extracomment>
      <translation>... z wierszem</translation>
    </message>
    <message>
      <source>@AgentExisteDeja</source>
      <extracomment>English: The agent %s already exists</extracomment>
      <translation>Agent %s już istnieje</translation>
    </message>
    <message>
      <source>@tousagentsouverts</source>
      <extracomment>English: All existing agents are opened</extracomment>
      <translation>Wszystkie istniejące agenty są otwarte</translation>
    </message>
    <message>
      <source>@aTitle1</source>
      <extracomment>English: Open agents</extracomment>
      <translation>Otwórz agenty</translation>
    </message>
    <message>
      <source>@AgentSavedAt</source>
      <extracomment>English: Agent saved in %s</extracomment>
      <translation>Agent zapisany w %s</translation>
    </message>
    <message>
      <source>@DefaultAgentName</source>
      <extracomment>English: Pages and sites</extracomment>
      <translation>Strony i witryny</translation>
    </message>
    <message>
      <source>@AskMainMemoDamaged</source>
      <extracomment>English: The memo file of the store (Main.smt) is damaged. Give the store a new, empty one?
The notes, messages and relocations of the elements, and the ends of addresses longer than 150 characters, will be lost; the damaged file is kept as Main.smt.damaged.</extracomment>
      <translation>Plik memo magazynu (Main.smt) jest uszkodzony. Utworzyć dla magazynu nowy, pusty plik?
Notatki, komunikaty i przekierowania elementów oraz końcówki adresów dłuższych niż 150 znaków zostaną utracone; uszkodzony plik zostanie zachowany jako Main.smt.damaged.</translation>
    </message>
    <message>
      <source>@MainMemoRebuilt</source>
      <extracomment>English: The memo file of the store was rebuilt: the texts of %s elements were lost.</extracomment>
      <translation>Plik memo magazynu został odbudowany: utracono teksty elementów (%s).</translation>
    </message>
    <message>
      <source>@ImgRecreated</source>
      <extracomment>English: The attached files table was damaged and was made anew (the old files are kept with ".damaged" added): the attached files will be downloaded again.</extracomment>
      <translation>Tabela plików załączonych była uszkodzona i została utworzona od nowa (stare pliki zachowano z dopiskiem „.damaged”): pliki załączone zostaną pobrane ponownie.</translation>
    </message>
    <message>
      <source>@AgentFileRewritten</source>
      <extracomment>English: The agent file %s was damaged: it was written again from the store.</extracomment>
      <translation>Plik agenta %s był uszkodzony: został zapisany ponownie na podstawie magazynu.</translation>
    </message>
    <message>
      <source>@HalfMadeRemoved</source>
      <extracomment>English: %s elements left half made by an interrupted run were removed.</extracomment>
      <translation>Usunięto elementy pozostawione niedokończone przez przerwane działanie: %s.</translation>
    </message>
    <message>
      <source>@DiskFull</source>
      <extracomment>English: The disk is full</extracomment>
      <translation>Dysk jest pełny</translation>
    </message>
    <message>
      <source>@DocumentTooLarge</source>
      <extracomment>English: Document larger than the largest size allowed (MaxDocumentMB)</extracomment>
      <translation>Dokument większy niż największy dozwolony rozmiar (MaxDocumentMB)</translation>
    </message>
    <message>
      <source>@TransferTooLong</source>
      <extracomment>English: Transfer longer than the longest time allowed (MaxTransferSeconds)</extracomment>
      <translation>Transfer dłuższy niż najdłuższy dozwolony czas (MaxTransferSeconds)</translation>
    </message>
    <message>
      <source>@NearlyIdenticalCount</source>
      <extracomment>English: Nearly identical</extracomment>
      <translation>Prawie identyczne</translation>
    </message>
    <message>
      <source>@PasswordKeptInFile</source>
      <extracomment>English: No keyring answered: the proxy password stays in %s, in the clear. Store it in a keyring with quillop-cli set-password, or remove it from the file.</extracomment>
      <translation>Żadna baza kluczy nie odpowiedziała: hasło serwera proxy pozostaje w %s jawnym tekstem. Zapisz je w bazie kluczy poleceniem quillop-cli set-password albo usuń je z pliku.</translation>
    </message>
    <message>
      <source>@PasswordsForSessionOnly</source>
      <extracomment>English: No keyring answered: passwords are kept for this session only and will have to be entered again next time.</extracomment>
      <translation>Żadna baza kluczy nie odpowiedziała: hasła są przechowywane tylko w tej sesji i przy następnym uruchomieniu trzeba będzie wpisać je ponownie.</translation>
    </message>
    <message>
      <source>@AlarmBalloonHintTitle</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Alarm</translation>
    </message>
    <message>
      <source>@AlarmBalloonHint</source>
      <extracomment>English: %1s has been modified
%2s</extracomment>
      <translation>Zmieniono %1s
%2s</translation>
    </message>
    <message>
      <source>@PackAborted</source>
      <extracomment>English: The packing or checking of the database did not finish.
The files have been restored.</extracomment>
      <translation>Kompaktowanie lub sprawdzanie bazy danych nie zostało ukończone.
Pliki zostały przywrócone.</translation>
    </message>
    <message>
      <source>@AskImgIncomplete</source>
      <extracomment>English: Are you sure you want to recreate IMG.DBF and IMG.SMT,
the files of the attached files database? They will be recreated empty.
To ask Quillop to download all the attached files
of your documents, select all the agents, show the grouped properties
and check "Analyze selected pages".</extracomment>
      <translation>Czy na pewno chcesz odtworzyć IMG.DBF i IMG.SMT,
pliki bazy plików załączonych? Zostaną odtworzone jako puste.
Aby Quillop pobrał wszystkie pliki załączone
twoich dokumentów, zaznacz wszystkie agenty, wyświetl właściwości grupowe
i zaznacz „Analizuj zaznaczone strony”.</translation>
    </message>
    <message>
      <source>@MissingDBFiles</source>
      <extracomment>English: Some database files are missing.
In order to restore the backups,
or to start with an empty database,
we suggest you read the help that is
to open, section "Save and Restore".</extracomment>
      <translation>Brakuje niektórych plików bazy danych.
Aby przywrócić kopie zapasowe
lub rozpocząć z pustą bazą danych,
przeczytaj pomoc, która zostanie
otwarta, sekcja „Zapisywanie i przywracanie”.</translation>
    </message>
    <message>
      <source>@AskToPack</source>
      <extracomment>English: You should compact your database. Do you agree?</extracomment>
      <translation>Zalecane jest skompaktowanie bazy danych. Wykonać je teraz?</translation>
    </message>
    <message>
      <source>@DesQuePossible</source>
      <extracomment>English: As soon as possible</extracomment>
      <translation>Jak najszybciej</translation>
    </message>
    <message>
      <source>@StoreInUse</source>
      <extracomment>English: The store in %s is in use by another Quillop program (process %s).</extracomment>
      <translation>Magazyn w %s jest używany przez inny program Quillop (proces %s).</translation>
    </message>
    <message>
      <source>@Folder</source>
      <extracomment>English: Folder</extracomment>
      <translation>Folder</translation>
    </message>
    <message>
      <source>@NewFolder</source>
      <extracomment>English: New folder</extracomment>
      <translation>Nowy folder</translation>
    </message>
    <message>
      <source>@AskDeleteAgent</source>
      <extracomment>English: Warning: this is an agent.
Do you want to delete all %d elements contained,
and their attached files?</extracomment>
      <translation>Uwaga: to jest agent.
Czy usunąć wszystkie zawarte w nim elementy (%d)
oraz ich pliki załączone?</translation>
    </message>
    <message>
      <source>@AskConfirmDeleteAgent</source>
      <extracomment>English: Are you sure that you want to delete the agent "%s"?</extracomment>
      <translation>Czy na pewno chcesz usunąć agenta „%s”?</translation>
    </message>
    <message>
      <source>@AskDeleteAttached</source>
      <extracomment>English: Do you want to delete the attached file %s?</extracomment>
      <translation>Czy usunąć plik załączony %s?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContentForOne</source>
      <extracomment>English: You are about to delete %s.
Do you also want to delete the contents (%d elements)?</extracomment>
      <translation>Zamierzasz usunąć %s.
Czy usunąć również zawartość (elementy: %d)?</translation>
    </message>
    <message>
      <source>@AskDelete</source>
      <extracomment>English: Do you want to delete %s?</extracomment>
      <translation>Czy usunąć %s?</translation>
    </message>
    <message>
      <source>@AskDeleteAttachedFiles</source>
      <extracomment>English: Do you want to delete the %d attached files selected?</extracomment>
      <translation>Czy usunąć zaznaczone pliki załączone (%d)?</translation>
    </message>
    <message>
      <source>@AskDeleteAlsoContent</source>
      <extracomment>English: You are about to delete %d selected elements.
Do you also want to delete their contents (%d elements)? </extracomment>
      <translation>Zamierzasz usunąć zaznaczone elementy (%d).
Czy usunąć również ich zawartość (elementy: %d)? </translation>
    </message>
    <message>
      <source>@AskDeleteSelection</source>
      <extracomment>English: Do you want to delete the %d selected elements?</extracomment>
      <translation>Czy usunąć zaznaczone elementy (%d)?</translation>
    </message>
    <message>
      <source>@NSelectedElements</source>
      <extracomment>English: the %d selected elements</extracomment>
      <translation>zaznaczone elementy (%d)</translation>
    </message>
    <message>
      <source>@AskToActivate</source>
      <extracomment>English: You are about to activate %s.
Do you also want to activate their contents (%d elements)?</extracomment>
      <translation>Zamierzasz aktywować %s.
Czy aktywować również zawartość (elementy: %d)?</translation>
    </message>
    <message>
      <source>@AskToDeActivate</source>
      <extracomment>English: You are about to deactivate %s.
Do you also want to deactivate the contents (%d elements)?</extracomment>
      <translation>Zamierzasz dezaktywować %s.
Czy dezaktywować również zawartość (elementy: %d)?</translation>
    </message>
    <message>
      <source>@AskToRefresh</source>
      <extracomment>English: You are about to refresh %s.
Do you also want to refresh the contents (%d elements)?</extracomment>
      <translation>Zamierzasz odświeżyć %s.
Czy odświeżyć również zawartość (elementy: %d)?</translation>
    </message>
    <message>
      <source>@MarkRead</source>
      <extracomment>English: You are about to mark as %s %s.</extracomment>
      <translation>Zamierzasz oznaczyć jako %s: %s.</translation>
    </message>
    <message>
      <source>@MarkReadSelection</source>
      <extracomment>English: You are about to mark as %s the %d selected elements.</extracomment>
      <translation>Zamierzasz oznaczyć jako %s zaznaczone elementy (%d).</translation>
    </message>
    <message>
      <source>@MarkReadAsk</source>
      <extracomment>English: Do you also want to mark as %s contents (%d elements)?</extracomment>
      <translation>Czy oznaczyć również zawartość jako %s (elementy: %d)?</translation>
    </message>
    <message>
      <source>@Read</source>
      <extracomment>English: read</extracomment>
      <translation>przeczytany</translation>
    </message>
    <message>
      <source>@NotRead</source>
      <extracomment>English: not read</extracomment>
      <translation>nieprzeczytany</translation>
    </message>
    <message>
      <source>@ReadMany</source>
      <extracomment>English: read</extracomment>
      <translation>przeczytane</translation>
    </message>
    <message>
      <source>@NotReadMany</source>
      <extracomment>English: not read</extracomment>
      <translation>nieprzeczytane</translation>
    </message>
    <message>
      <source>@AlertNoMoreNotRead</source>
      <extracomment>English: No more unread documents</extracomment>
      <translation>Brak kolejnych nieprzeczytanych dokumentów</translation>
    </message>
    <message>
      <source>@AlertNoMoreNew</source>
      <extracomment>English: No more new documents</extracomment>
      <translation>Brak kolejnych nowych dokumentów</translation>
    </message>
    <message>
      <source>@QuestionOuvrirAgent</source>
      <extracomment>English: This document is in %s
Do you wish to open this agent
in order to see the document?</extracomment>
      <translation>Ten dokument znajduje się w %s
Czy otworzyć tego agenta,
aby zobaczyć dokument?</translation>
    </message>
    <message>
      <source>@Activate</source>
      <extracomment>English: Activate</extracomment>
      <translation>Aktywuj</translation>
    </message>
    <message>
      <source>@Inactivate</source>
      <extracomment>English: Deactivate</extracomment>
      <translation>Dezaktywuj</translation>
    </message>
    <message>
      <source>@CertificateRejected</source>
      <extracomment>English: The server's certificate was not accepted</extracomment>
      <translation>Certyfikat serwera nie został zaakceptowany</translation>
    </message>
    <message>
      <source>@Progress</source>
      <extracomment>English: Progress</extracomment>
      <translation>Postęp</translation>
    </message>
    <message>
      <source>@KBs</source>
      <extracomment>English: KB/s</extracomment>
      <translation>kB/s</translation>
    </message>
    <message>
      <source>@LeadingDocs</source>
      <extracomment>English: Remaining files</extracomment>
      <translation>Pozostałe pliki</translation>
    </message>
    <message>
      <source>@LeadingImgs</source>
      <extracomment>English: Remaining images</extracomment>
      <translation>Pozostałe obrazy</translation>
    </message>
    <message>
      <source>@Nouveaux</source>
      <extracomment>English: New</extracomment>
      <translation>Nowe</translation>
    </message>
    <message>
      <source>@Nouvelles</source>
      <extracomment>English: New</extracomment>
      <translation>Nowe</translation>
    </message>
    <message>
      <source>@Modifies</source>
      <extracomment>English: Modified</extracomment>
      <translation>Zmienione</translation>
    </message>
    <message>
      <source>@Modifiees</source>
      <extracomment>English: Modified</extracomment>
      <translation>Zmienione</translation>
    </message>
    <message>
      <source>@NonModifies</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Niezmienione</translation>
    </message>
    <message>
      <source>@NonModifiees</source>
      <extracomment>English: Unmodified</extracomment>
      <translation>Niezmienione</translation>
    </message>
    <message>
      <source>@Errors</source>
      <extracomment>English: Errors</extracomment>
      <translation>Błędy</translation>
    </message>
    <message>
      <source>@Connected</source>
      <extracomment>English: Connected</extracomment>
      <translation>Połączono</translation>
    </message>
    <message>
      <source>@Dialing</source>
      <extracomment>English: Dialing...</extracomment>
      <translation>Wybieranie numeru...</translation>
    </message>
    <message>
      <source>@NotConnected</source>
      <extracomment>English: Not connected</extracomment>
      <translation>Nie połączono</translation>
    </message>
    <message>
      <source>@NoEntry</source>
      <extracomment>English: No entry selected in directory</extracomment>
      <translation>Nie wybrano pozycji w katalogu połączeń</translation>
    </message>
    <message>
      <source>@HangedUp</source>
      <extracomment>English: Hung up</extracomment>
      <translation>Rozłączono</translation>
    </message>
    <message>
      <source>@LastConnection</source>
      <extracomment>English: Last connection:</extracomment>
      <translation>Ostatnie połączenie:</translation>
    </message>
    <message>
      <source>@ConnectionOver</source>
      <extracomment>English: Connection is over</extracomment>
      <translation>Połączenie zakończone</translation>
    </message>
    <message>
      <source>@LastConnectDuration</source>
      <extracomment>English: Duration of last connection: %d minutes</extracomment>
      <translation>Czas ostatniego połączenia: %d min</translation>
    </message>
    <message>
      <source>@Running</source>
      <extracomment>English: Running</extracomment>
      <translation>W toku</translation>
    </message>
    <message>
      <source>@InformationSent</source>
      <extracomment>English: Data sent</extracomment>
      <translation>Wysłano dane</translation>
    </message>
    <message>
      <source>@Error</source>
      <extracomment>English: Error</extracomment>
      <translation>Błąd</translation>
    </message>
    <message>
      <source>@NotModified</source>
      <extracomment>English: Document hasn't been modified</extracomment>
      <translation>Dokument nie został zmieniony</translation>
    </message>
    <message>
      <source>@ContinueDownloadFrom</source>
      <extracomment>English: Continue download from %s</extracomment>
      <translation>Kontynuacja pobierania od %s</translation>
    </message>
    <message>
      <source>@PerhapsModified</source>
      <extracomment>English: Document was maybe modified, downloading</extracomment>
      <translation>Dokument mógł zostać zmieniony, pobieranie</translation>
    </message>
    <message>
      <source>@NotOnDisk</source>
      <extracomment>English: Document not yet downloaded, downloading</extracomment>
      <translation>Dokument jeszcze nie pobrany, pobieranie</translation>
    </message>
    <message>
      <source>@PartiallyDownloaded</source>
      <extracomment>English: The document is already partially loaded, continue</extracomment>
      <translation>Dokument jest już częściowo pobrany, kontynuacja</translation>
    </message>
    <message>
      <source>@TooMuchRedir</source>
      <extracomment>English: Too many redirections, cancel download</extracomment>
      <translation>Zbyt wiele przekierowań, anulowanie pobierania</translation>
    </message>
    <message>
      <source>@Incomplete</source>
      <extracomment>English: Incomplete download</extracomment>
      <translation>Pobieranie niekompletne</translation>
    </message>
    <message>
      <source>@Different</source>
      <extracomment>English: Downloaded document is different from the old one</extracomment>
      <translation>Pobrany dokument różni się od poprzedniego</translation>
    </message>
    <message>
      <source>@NearlyIdentical</source>
      <extracomment>English: Dowloaded document is nearly identical to the old one</extracomment>
      <translation>Pobrany dokument jest prawie identyczny z poprzednim</translation>
    </message>
    <message>
      <source>@Identical</source>
      <extracomment>English: Downloaded document is identical to the old one</extracomment>
      <translation>Pobrany dokument jest identyczny z poprzednim</translation>
    </message>
    <message>
      <source>@CannotWriteFile</source>
      <extracomment>English: The downloaded data cannot be written to %s: %s</extracomment>
      <translation>Nie można zapisać pobranych danych do %s: %s</translation>
    </message>
    <message>
      <source>@BadAddress</source>
      <extracomment>English: The address holds a line break or a NUL and is not requested</extracomment>
      <translation>Adres zawiera znak nowego wiersza lub NUL i nie zostanie pobrany</translation>
    </message>
    <message>
      <source>@NotAvailableOffLine</source>
      <extracomment>English: Not available offline</extracomment>
      <translation>Niedostępne w trybie offline</translation>
    </message>
    <message>
      <source>@CantFindFreePortForHtml</source>
      <extracomment>English: Quillop did not find a free port between %d and %d for its internal work.
The display of some HTML pages using Java could be incomplete.
Error message: %s</extracomment>
      <translation>Quillop nie znalazł wolnego portu między %d a %d do pracy wewnętrznej.
Wyświetlanie niektórych stron HTML używających Javy może być niepełne.
Komunikat błędu: %s</translation>
    </message>
    <message>
      <source>@PortOccupe</source>
      <extracomment>English: The port %d is in use.
Message : %s
Quillop can't reply to other applications there</extracomment>
      <translation>Port %d jest zajęty.
Komunikat: %s
Quillop nie może na nim odpowiadać innym aplikacjom</translation>
    </message>
    <message>
      <source>@ColName</source>
      <extracomment>English: Name</extracomment>
      <translation>Nazwa</translation>
    </message>
    <message>
      <source>@ColType</source>
      <extracomment>English: Type</extracomment>
      <translation>Typ</translation>
    </message>
    <message>
      <source>@ColModified</source>
      <extracomment>English: Modified</extracomment>
      <translation>Zmieniono</translation>
    </message>
    <message>
      <source>@ColToVerify</source>
      <extracomment>English: Verify</extracomment>
      <translation>Do sprawdzenia</translation>
    </message>
    <message>
      <source>@ColVerified</source>
      <extracomment>English: Verified</extracomment>
      <translation>Sprawdzono</translation>
    </message>
    <message>
      <source>@ColSize</source>
      <extracomment>English: Size</extracomment>
      <translation>Rozmiar</translation>
    </message>
    <message>
      <source>@ColURL</source>
      <extracomment>English: Address</extracomment>
      <translation>Adres</translation>
    </message>
    <message>
      <source>@ColState</source>
      <extracomment>English: State</extracomment>
      <translation>Stan</translation>
    </message>
    <message>
      <source>@Occurrences</source>
      <extracomment>English: Occurrences</extracomment>
      <translation>Wystąpienia</translation>
    </message>
    <message>
      <source>@Welcome</source>
      <extracomment>English: Welcome</extracomment>
      <translation>Witamy</translation>
    </message>
    <message>
      <source>@Oui</source>
      <extracomment>English: Yes</extracomment>
      <translation>Tak</translation>
    </message>
    <message>
      <source>@Non</source>
      <extracomment>English: No</extracomment>
      <translation>Nie</translation>
    </message>
    <message>
      <source>@Once</source>
      <extracomment>English: Once</extracomment>
      <translation>Raz</translation>
    </message>
    <message>
      <source>@LastUsedBy</source>
      <extracomment>English: Last used by</extracomment>
      <translation>Ostatnio używany przez</translation>
    </message>
    <message>
      <source>@NDaysAgo</source>
      <extracomment>English: %s ago</extracomment>
      <translation>%s temu</translation>
    </message>
    <message>
      <source>@NDaysPrevious</source>
      <extracomment>English: Previous %s before</extracomment>
      <translation>Poprzednio %s wcześniej</translation>
    </message>
    <message>
      <source>@DateIn</source>
      <extracomment>English: In %s</extracomment>
      <translation>Za %s</translation>
    </message>
    <message>
      <source>@ManualHintRefresh</source>
      <extracomment>English: The document is checked when you ask for "Refresh"</extracomment>
      <translation>Dokument jest sprawdzany, gdy wybierzesz „Odśwież”</translation>
    </message>
    <message>
      <source>@Inactivated</source>
      <extracomment>English: Deactivated</extracomment>
      <translation>Dezaktywowany</translation>
    </message>
    <message>
      <source>@NotReadNoRefresh</source>
      <extracomment>English: No refreshment as long as not read</extracomment>
      <translation>Bez odświeżania, dopóki nie przeczytano</translation>
    </message>
    <message>
      <source>@More</source>
      <extracomment>English: more</extracomment>
      <translation>więcej</translation>
    </message>
    <message>
      <source>@Less</source>
      <extracomment>English: less</extracomment>
      <translation>mniej</translation>
    </message>
    <message>
      <source>@AgentNameCantChange</source>
      <extracomment>English: An agent name can't change while downloading,
stop them first.</extracomment>
      <translation>Nazwy agenta nie można zmienić podczas pobierania,
najpierw je zatrzymaj.</translation>
    </message>
    <message>
      <source>@NouvelleAdresse</source>
      <extracomment>English: New address</extracomment>
      <translation>Nowy adres</translation>
    </message>
    <message>
      <source>@SaveAs</source>
      <extracomment>English: Save as...</extracomment>
      <translation>Zapisz jako...</translation>
    </message>
    <message>
      <source>@SaveAsFilter</source>
      <extracomment>English: Html files|*.htm,*.html,*.shtml|Text files|*.txt,*.doc|Image files|*.gif,*.jpg,*.jpeg,*.png|All types|*.*</extracomment>
      <translation>Pliki HTML|*.htm,*.html,*.shtml|Pliki tekstowe|*.txt,*.doc|Pliki obrazów|*.gif,*.jpg,*.jpeg,*.png|Wszystkie typy|*.*</translation>
    </message>
    <message>
      <source>@AskOpenIncomplete</source>
      <extracomment>English: The element you intend to open is incomplete.
Do you wish to show the partially downloaded file ?</extracomment>
      <translation>Element, który chcesz otworzyć, jest niekompletny.
Czy pokazać częściowo pobrany plik?</translation>
    </message>
    <message>
      <source>@CantOpenPostRequest</source>
      <extracomment>English: This page is a post request, the external browser can't open it</extracomment>
      <translation>Ta strona jest żądaniem POST, zewnętrzna przeglądarka nie może jej otworzyć</translation>
    </message>
    <message>
      <source>@Proprietes</source>
      <extracomment>English: Properties</extracomment>
      <translation>Właściwości</translation>
    </message>
    <message>
      <source>@ProprietesGroupees</source>
      <extracomment>English: Grouped properties: %d elements selected</extracomment>
      <translation>Właściwości grupowe (zaznaczone elementy: %d)</translation>
    </message>
    <message>
      <source>@AskSlideShow</source>
      <extracomment>English: This process makes it possible, for example, to make an automatic presentation of sites.
The pages will process until you press the escape key.</extracomment>
      <translation>Ten proces umożliwia na przykład automatyczną prezentację witryn.
Strony będą wyświetlane, dopóki nie naciśniesz klawisza Esc.</translation>
    </message>
    <message>
      <source>@OnlyIfActive</source>
      <extracomment>English: only if active</extracomment>
      <translation>tylko jeśli aktywny</translation>
    </message>
    <message>
      <source>@AlarmIf</source>
      <extracomment>English: Alarm if</extracomment>
      <translation>Alarm, jeśli</translation>
    </message>
    <message>
      <source>@AskCopyExecute</source>
      <extracomment>English: The file is copied into %s
in order to run it there.
Remember to erase the file afterwards.</extracomment>
      <translation>Plik zostanie skopiowany do %s,
aby go tam uruchomić.
Pamiętaj, aby później usunąć ten plik.</translation>
    </message>
    <message>
      <source>@ComparedTo</source>
      <extracomment>English: Compared to</extracomment>
      <translation>W porównaniu z</translation>
    </message>
    <message>
      <source>@PopupDeleteSelectedVersion</source>
      <extracomment>English: Delete selected version</extracomment>
      <translation>Usuń zaznaczoną wersję</translation>
    </message>
    <message>
      <source>@ElemDownloadBegin</source>
      <extracomment>English: Downloading started %s ago
 %d%% done</extracomment>
      <translation>Pobieranie rozpoczęte %s temu
 ukończono %d%%</translation>
    </message>
    <message>
      <source>@InBL</source>
      <extracomment>English: Document in black list</extracomment>
      <translation>Dokument na czarnej liście</translation>
    </message>
    <message>
      <source>@DayTip</source>
      <extracomment>English: Tip of the day</extracomment>
      <translation>Porada dnia</translation>
    </message>
    <message>
      <source>@NextTip</source>
      <extracomment>English: Next tip</extracomment>
      <translation>Następna porada</translation>
    </message>
    <message>
      <source>@Stats</source>
      <extracomment>English: Statistics</extracomment>
      <translation>Statystyki</translation>
    </message>
    <message>
      <source>@News</source>
      <extracomment>English: The News</extracomment>
      <translation>Aktualności</translation>
    </message>
    <message>
      <source>@HomeWelcome</source>
      <extracomment>English: Quillop home</extracomment>
      <translation>Strona główna Quillop</translation>
    </message>
    <message>
      <source>@NumberOfFiles</source>
      <extracomment>English: Number of files</extracomment>
      <translation>Liczba plików</translation>
    </message>
    <message>
      <source>@DetailNumberOfFiles</source>
      <extracomment>English: %d documents and&lt;br&gt;%d attached files</extracomment>
      <translation>Dokumenty: %d,&lt;br&gt;pliki załączone: %d</translation>
    </message>
    <message>
      <source>@Object</source>
      <extracomment>English: object</extracomment>
      <translation>obiekt</translation>
    </message>
    <message>
      <source>@Objects</source>
      <extracomment>English: objects</extracomment>
      <translation>obiektów</translation>
    </message>
    <message>
      <source>@ObjectsSelected</source>
      <extracomment>English: selected objects</extracomment>
      <translation>zaznaczonych obiektów</translation>
    </message>
    <message>
      <source>@Title</source>
      <extracomment>English: Document data</extracomment>
      <translation>Dane dokumentu</translation>
    </message>
    <message>
      <source>@Properties</source>
      <extracomment>English: Properties</extracomment>
      <translation>Właściwości</translation>
    </message>
    <message>
      <source>@State</source>
      <extracomment>English: State</extracomment>
      <translation>Stan</translation>
    </message>
    <message>
      <source>@Links</source>
      <extracomment>English: Links</extracomment>
      <translation>Linki</translation>
    </message>
    <message>
      <source>@Comm</source>
      <extracomment>English: Communication</extracomment>
      <translation>Komunikacja</translation>
    </message>
    <message>
      <source>@DocName</source>
      <extracomment>English: Document name</extracomment>
      <translation>Nazwa dokumentu</translation>
    </message>
    <message>
      <source>@Notes</source>
      <extracomment>English: Notes</extracomment>
      <translation>Notatki</translation>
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
      <translation>Odświeżanie</translation>
    </message>
    <message>
      <source>@Alarm</source>
      <extracomment>English: Alarm</extracomment>
      <translation>Alarm</translation>
    </message>
    <message>
      <source>@Never</source>
      <extracomment>English: Never</extracomment>
      <translation>Nigdy</translation>
    </message>
    <message>
      <source>@NextChange</source>
      <extracomment>English: On next change</extracomment>
      <translation>Przy następnej zmianie</translation>
    </message>
    <message>
      <source>@EachChange</source>
      <extracomment>English: On each change</extracomment>
      <translation>Przy każdej zmianie</translation>
    </message>
    <message>
      <source>@ThenEach</source>
      <extracomment>English: after modification, then every</extracomment>
      <translation>po zmianie, następnie co</translation>
    </message>
    <message>
      <source>@Download</source>
      <extracomment>English: Use</extracomment>
      <translation>Używaj</translation>
    </message>
    <message>
      <source>@Pictures</source>
      <extracomment>English: Pictures</extracomment>
      <translation>Obrazy</translation>
    </message>
    <message>
      <source>@Cookies</source>
      <extracomment>English: Cookies</extracomment>
      <translation>Ciasteczka</translation>
    </message>
    <message>
      <source>@Scripts</source>
      <extracomment>English: Scripts</extracomment>
      <translation>Skrypty</translation>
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
      <translation>Zezwalaj na wyskakujące okna</translation>
    </message>
    <message>
      <source>@PreviousVer</source>
      <extracomment>English: Old versions to keep</extracomment>
      <translation>Zachowywane stare wersje</translation>
    </message>
    <message>
      <source>@Depth</source>
      <extracomment>English: Depth</extracomment>
      <translation>Głębokość</translation>
    </message>
    <message>
      <source>@Follow</source>
      <extracomment>English: Follow</extracomment>
      <translation>Śledź</translation>
    </message>
    <message>
      <source>@But</source>
      <extracomment>English: But</extracomment>
      <translation>Oprócz</translation>
    </message>
    <message>
      <source>@LastModified</source>
      <extracomment>English: Modified on</extracomment>
      <translation>Zmieniono</translation>
    </message>
    <message>
      <source>@LastDownload</source>
      <extracomment>English: Downloaded on</extracomment>
      <translation>Pobrano</translation>
    </message>
    <message>
      <source>@LastVerified</source>
      <extracomment>English: Verified on</extracomment>
      <translation>Sprawdzono</translation>
    </message>
    <message>
      <source>@NextVerify</source>
      <extracomment>English: Next verify on</extracomment>
      <translation>Następne sprawdzenie</translation>
    </message>
    <message>
      <source>@Size</source>
      <extracomment>English: Size</extracomment>
      <translation>Rozmiar</translation>
    </message>
    <message>
      <source>@OldVer</source>
      <extracomment>English: Old versions</extracomment>
      <translation>Stare wersje</translation>
    </message>
    <message>
      <source>@Frames</source>
      <extracomment>English: Frames and redirections</extracomment>
      <translation>Ramki i przekierowania</translation>
    </message>
    <message>
      <source>@Address</source>
      <extracomment>English: Address</extracomment>
      <translation>Adres</translation>
    </message>
    <message>
      <source>@Advanced</source>
      <extracomment>English: Advanced</extracomment>
      <translation>Zaawansowane</translation>
    </message>
    <message>
      <source>@Hide</source>
      <extracomment>English: Hide</extracomment>
      <translation>Ukryj</translation>
    </message>
    <message>
      <source>@Show</source>
      <extracomment>English: Show</extracomment>
      <translation>Pokaż</translation>
    </message>
    <message>
      <source>@IgnoreSmallChanges</source>
      <extracomment>English: Ignore numerical changes</extracomment>
      <translation>Ignoruj zmiany liczbowe</translation>
    </message>
    <message>
      <source>@Grouped</source>
      <extracomment>English: Grouped</extracomment>
      <translation>Grupowe</translation>
    </message>
    <message>
      <source>@Submit</source>
      <extracomment>English: Accept changes</extracomment>
      <translation>Zatwierdź zmiany</translation>
    </message>
    <message>
      <source>@Cancel</source>
      <extracomment>English: Cancel</extracomment>
      <translation>Anuluj</translation>
    </message>
    <message>
      <source>@Periodic</source>
      <extracomment>English: Periodic</extracomment>
      <translation>Okresowo</translation>
    </message>
    <message>
      <source>@RedirectedTo</source>
      <extracomment>English: Redirected to</extracomment>
      <translation>Przekierowano do</translation>
    </message>
    <message>
      <source>@Incomplet</source>
      <extracomment>English: Incomplete</extracomment>
      <translation>Niekompletny</translation>
    </message>
    <message>
      <source>@PreviouslyModified</source>
      <extracomment>English: Previously modified on</extracomment>
      <translation>Poprzednio zmieniono</translation>
    </message>
    <message>
      <source>@PreviouslyVerified</source>
      <extracomment>English: Previously verified on</extracomment>
      <translation>Poprzednio sprawdzono</translation>
    </message>
    <message>
      <source>@From</source>
      <extracomment>English: From</extracomment>
      <translation>Od</translation>
    </message>
    <message>
      <source>@Charges</source>
      <extracomment>English: downloaded</extracomment>
      <translation>pobrano</translation>
    </message>
    <message>
      <source>@TailleInconnue</source>
      <extracomment>English: Unknown size</extracomment>
      <translation>Nieznany rozmiar</translation>
    </message>
    <message>
      <source>@DansBlackList</source>
      <extracomment>English: In black list</extracomment>
      <translation>Na czarnej liście</translation>
    </message>
    <message>
      <source>@Information</source>
      <extracomment>English: Information</extracomment>
      <translation>Informacje</translation>
    </message>
    <message>
      <source>@FieldNotManaged</source>
      <extracomment>English: Field %s not managed</extracomment>
      <translation>Pole %s nieobsługiwane</translation>
    </message>
    <message>
      <source>@Vignettes</source>
      <extracomment>English: Vignettes</extracomment>
      <translation>Miniatury</translation>
    </message>
    <message>
      <source>@FromPage</source>
      <extracomment>English: From the page</extracomment>
      <translation>Ze strony</translation>
    </message>
    <message>
      <source>@FromSite</source>
      <extracomment>English: From the site</extracomment>
      <translation>Z witryny</translation>
    </message>
    <message>
      <source>@FromServer</source>
      <extracomment>English: From the server</extracomment>
      <translation>Z serwera</translation>
    </message>
    <message>
      <source>@FromAgent</source>
      <extracomment>English: From the agent</extracomment>
      <translation>Z agenta</translation>
    </message>
    <message>
      <source>@FromOpenedAgents</source>
      <extracomment>English: From opened agents</extracomment>
      <translation>Z otwartych agentów</translation>
    </message>
    <message>
      <source>@All</source>
      <extracomment>English: All</extracomment>
      <translation>Wszystko</translation>
    </message>
    <message>
      <source>@Vide</source>
      <extracomment>English: empty</extracomment>
      <translation>pusty</translation>
    </message>
    <message>
      <source>@Link</source>
      <extracomment>English: Link</extracomment>
      <translation>Link</translation>
    </message>
    <message>
      <source>@FileModified</source>
      <extracomment>English: The file has been modified, downloading</extracomment>
      <translation>Plik został zmieniony, pobieranie</translation>
    </message>
    <message>
      <source>@FolderChanged</source>
      <extracomment>English: Folder's content has changed</extracomment>
      <translation>Zawartość folderu uległa zmianie</translation>
    </message>
    <message>
      <source>@FolderNotChanged</source>
      <extracomment>English: Folder's content has not changed</extracomment>
      <translation>Zawartość folderu nie uległa zmianie</translation>
    </message>
    <message>
      <source>@EmptyFolder</source>
      <extracomment>English: Folder is empty, or file is missing</extracomment>
      <translation>Folder jest pusty lub brakuje pliku</translation>
    </message>
    <message>
      <source>@DownloadFinished</source>
      <extracomment>English: Download finished</extracomment>
      <translation>Pobieranie zakończone</translation>
    </message>
    <message>
      <source>@DownloadAborted</source>
      <extracomment>English: Download aborted</extracomment>
      <translation>Pobieranie przerwane</translation>
    </message>
    <message>
      <source>@FileHasHost</source>
      <extracomment>English: A local address with a host name (a share of another machine) has no meaning here</extracomment>
      <translation>Adres lokalny z nazwą hosta (udział innego komputera) nie ma tu znaczenia</translation>
    </message>
    <message>
      <source>@UnsafeAddress</source>
      <extracomment>English: The address holds a line break or a null character</extracomment>
      <translation>Adres zawiera znak nowego wiersza lub znak null</translation>
    </message>
    <message>
      <source>@SearchFound01Time</source>
      <extracomment>English: "%s" found %d time</extracomment>
      <translation>Znaleziono „%s” %d raz</translation>
    </message>
    <message>
      <source>@SearchFoundNTimes</source>
      <extracomment>English: "%s" found %d times</extracomment>
      <translation>Znaleziono „%s” %d razy</translation>
    </message>
    <message>
      <source>@SearchNotFound</source>
      <extracomment>English: "%s" not found</extracomment>
      <translation>Nie znaleziono „%s”</translation>
    </message>
    <message>
      <source>@SearchCancelled</source>
      <extracomment>English: "%s" found, search cancelled</extracomment>
      <translation>Znaleziono „%s”, wyszukiwanie anulowane</translation>
    </message>
    <message>
      <source>@Resultats</source>
      <extracomment>English: Results</extracomment>
      <translation>Wyniki</translation>
    </message>
    <message>
      <source>@RechercheDe</source>
      <extracomment>English: Search of</extracomment>
      <translation>Wyszukiwanie</translation>
    </message>
    <message>
      <source>@SearchOccurrencesFound</source>
      <extracomment>English: Occurrences: %d</extracomment>
      <translation>Wystąpienia: %d</translation>
    </message>
    <message>
      <source>@NNewWords</source>
      <extracomment>English: %d new words in the last update</extracomment>
      <translation>Nowe słowa w ostatniej aktualizacji: %d</translation>
    </message>
    <message>
      <source>@SearchOf</source>
      <extracomment>English: Search of</extracomment>
      <translation>Wyszukiwanie</translation>
    </message>
    <message>
      <source>@InCode</source>
      <extracomment>English: (in code)</extracomment>
      <translation>(w kodzie)</translation>
    </message>
    <message>
      <source>@In</source>
      <extracomment>English: in</extracomment>
      <translation>w</translation>
    </message>
    <message>
      <source>@Pages</source>
      <extracomment>English: pages</extracomment>
      <translation>stronach</translation>
    </message>
    <message>
      <source>@Titles</source>
      <extracomment>English: titles</extracomment>
      <translation>tytułach</translation>
    </message>
    <message>
      <source>@Addresses</source>
      <extracomment>English: addresses</extracomment>
      <translation>adresach</translation>
    </message>
    <message>
      <source>@Counting</source>
      <extracomment>English: by counting the occurrences</extracomment>
      <translation>z liczeniem wystąpień</translation>
    </message>
    <message>
      <source>@NotCounting</source>
      <extracomment>English: without counting the occurrences</extracomment>
      <translation>bez liczenia wystąpień</translation>
    </message>
    <message>
      <source>@Element</source>
      <extracomment>English: element</extracomment>
      <translation>element</translation>
    </message>
    <message>
      <source>@Elements</source>
      <extracomment>English: elements</extracomment>
      <translation>elementów</translation>
    </message>
    <message>
      <source>@Suspend</source>
      <extracomment>English: Suspend</extracomment>
      <translation>Wstrzymaj</translation>
    </message>
    <message>
      <source>@Continue</source>
      <extracomment>English: Continue</extracomment>
      <translation>Kontynuuj</translation>
    </message>
    <message>
      <source>@PleaseStopDownloads</source>
      <extracomment>English: Please finish the current downloads before packing.</extracomment>
      <translation>Przed kompaktowaniem zakończ bieżące pobierania.</translation>
    </message>
    <message>
      <source>@ConfirmPack</source>
      <extracomment>English: You are about to compact the database.
This operation removes the images, scripts etc which are no longer useful,
and empties the recycle bin.</extracomment>
      <translation>Zamierzasz skompaktować bazę danych.
Ta operacja usuwa obrazy, skrypty itp., które nie są już potrzebne,
i opróżnia kosz.</translation>
    </message>
    <message>
      <source>@PackingDB</source>
      <extracomment>English: Packing of the database</extracomment>
      <translation>Kompaktowanie bazy danych</translation>
    </message>
    <message>
      <source>@DeletingUnusedAttachedFiles</source>
      <extracomment>English: Deletion of unused attached files</extracomment>
      <translation>Usuwanie nieużywanych plików załączonych</translation>
    </message>
    <message>
      <source>@Agent</source>
      <extracomment>English: Agent</extracomment>
      <translation>Agent</translation>
    </message>
    <message>
      <source>@TooMuchFilesInDir</source>
      <extracomment>English: The agent %s has %d documents</extracomment>
      <translation>Agent %s ma dokumentów: %d</translation>
    </message>
    <message>
      <source>@TooMuchImgsInDir</source>
      <extracomment>English: The agent %s has %d attached files</extracomment>
      <translation>Agent %s ma plików załączonych: %d</translation>
    </message>
    <message>
      <source>@TooMuchFilesEnd</source>
      <extracomment>English: These folders are on a FAT file system, which holds at most 32768 files in a folder and slows down well before. Move these agents to a disk with another file system (ext4, NTFS...) or split them into several agents.</extracomment>
      <translation>Te foldery znajdują się w systemie plików FAT, który mieści najwyżej 32768 plików w folderze i znacznie wcześniej zwalnia. Przenieś te agenty na dysk z innym systemem plików (ext4, NTFS...) lub podziel je na kilka agentów.</translation>
    </message>
    <message>
      <source>@CleaningTrash</source>
      <extracomment>English: Emptying recycle bin</extracomment>
      <translation>Opróżnianie kosza</translation>
    </message>
    <message>
      <source>@CleaningImg</source>
      <extracomment>English: Deleting useless attached files</extracomment>
      <translation>Usuwanie zbędnych plików załączonych</translation>
    </message>
    <message>
      <source>@MainDocuments</source>
      <extracomment>English: Main documents</extracomment>
      <translation>Dokumenty główne</translation>
    </message>
    <message>
      <source>@AttachedFiles</source>
      <extracomment>English: Attached files</extracomment>
      <translation>Pliki załączone</translation>
    </message>
    <message>
      <source>@AskRebuildStructure</source>
      <extracomment>English: This operation will reproduce the structure of the server starting with the selected page,
by moving the pages of the same site found in all of the agents.
If these pages contain pages of other sites, they will be moved too.
To return to the preceeding structure, you will have replace the elements manually.
Do you want to carry out the reorganization? </extracomment>
      <translation>Ta operacja odtworzy strukturę serwera, zaczynając od zaznaczonej strony,
przenosząc strony tej samej witryny znalezione we wszystkich agentach.
Jeśli te strony zawierają strony innych witryn, one również zostaną przeniesione.
Aby powrócić do poprzedniej struktury, trzeba będzie ręcznie przenieść elementy.
Czy przeprowadzić reorganizację? </translation>
    </message>
    <message>
      <source>@AbortCurrentOperation</source>
      <extracomment>English: Are you sure you want to abort
the current operation?</extracomment>
      <translation>Czy na pewno chcesz przerwać
bieżącą operację?</translation>
    </message>
    <message>
      <source>@PackCancelled</source>
      <extracomment>English: Packing was stopped; the store is as it was before the copy.</extracomment>
      <translation>Kompaktowanie zostało zatrzymane; magazyn jest taki jak przed kopiowaniem.</translation>
    </message>
    <message>
      <source>@AskRestore</source>
      <extracomment>English: Do you want to restore the selected elements?
They will be placed in %s</extracomment>
      <translation>Czy przywrócić zaznaczone elementy?
Zostaną umieszczone w %s</translation>
    </message>
    <message>
      <source>@AlertTrash</source>
      <extracomment>English: The recycle bin is emptied when packing</extracomment>
      <translation>Kosz jest opróżniany podczas kompaktowania</translation>
    </message>
    <message>
      <source>@SaveZip</source>
      <extracomment>English: Save data to an archive</extracomment>
      <translation>Zapisz dane do archiwum</translation>
    </message>
    <message>
      <source>@LoadZip</source>
      <extracomment>English: Import data from an archive</extracomment>
      <translation>Importuj dane z archiwum</translation>
    </message>
    <message>
      <source>@LoadZipFilter</source>
      <extracomment>English: Qlz files|*.qlz</extracomment>
      <translation>Pliki Qlz|*.qlz</translation>
    </message>
    <message>
      <source>@NumOfElements</source>
      <extracomment>English: %d elements</extracomment>
      <translation>Elementy: %d</translation>
    </message>
    <message>
      <source>@NewerElements</source>
      <extracomment>English: %d new</extracomment>
      <translation>Nowe: %d</translation>
    </message>
    <message>
      <source>@NumOfAttached</source>
      <extracomment>English: %d attached</extracomment>
      <translation>Załączone: %d</translation>
    </message>
    <message>
      <source>@NewerAttached</source>
      <extracomment>English: %d newer attached</extracomment>
      <translation>Nowsze załączone: %d</translation>
    </message>
    <message>
      <source>@Importing</source>
      <extracomment>English: Importing %s</extracomment>
      <translation>Importowanie %s</translation>
    </message>
    <message>
      <source>@Uncompressing</source>
      <extracomment>English: Uncompressing</extracomment>
      <translation>Rozpakowywanie</translation>
    </message>
    <message>
      <source>@ImportedOn</source>
      <extracomment>English: Imported on %s</extracomment>
      <translation>Zaimportowano %s</translation>
    </message>
    <message>
      <source>@ImportingAttached</source>
      <extracomment>English: Importing attached file %s</extracomment>
      <translation>Importowanie pliku załączonego %s</translation>
    </message>
    <message>
      <source>@Exporting</source>
      <extracomment>English: Exporting...Preparing the documents list...</extracomment>
      <translation>Eksportowanie...Przygotowywanie listy dokumentów...</translation>
    </message>
    <message>
      <source>@ExportingAttached</source>
      <extracomment>English: Exporting attached files...</extracomment>
      <translation>Eksportowanie plików załączonych...</translation>
    </message>
    <message>
      <source>@FileNofM</source>
      <extracomment>English: File %1d of %2d</extracomment>
      <translation>Plik %1d z %2d</translation>
    </message>
    <message>
      <source>@ZippingData</source>
      <extracomment>English: Exporting...Zipping the data...</extracomment>
      <translation>Eksportowanie...Kompresowanie danych...</translation>
    </message>
    <message>
      <source>@NumberOfFilesToExport</source>
      <extracomment>English: Number of file to export: %d</extracomment>
      <translation>Liczba plików do eksportu: %d</translation>
    </message>
    <message>
      <source>@EstimatedSize</source>
      <extracomment>English: Estimated size: %s</extracomment>
      <translation>Szacowany rozmiar: %s</translation>
    </message>
    <message>
      <source>@AbortExport</source>
      <extracomment>English: Do you want to abort the running operation?</extracomment>
      <translation>Czy przerwać bieżącą operację?</translation>
    </message>
    <message>
      <source>@NDocumentToExport</source>
      <extracomment>English: %d documents to be exported, and their attached files</extracomment>
      <translation>Dokumenty do eksportu: %d, wraz z ich plikami załączonymi</translation>
    </message>
    <message>
      <source>@WarningBigIndex</source>
      <extracomment>English: Warning: an index containing too many links will be slow to open</extracomment>
      <translation>Uwaga: indeks zawierający zbyt wiele linków będzie się wolno otwierał</translation>
    </message>
    <message>
      <source>@InterrompreExport</source>
      <extracomment>English: Do you want to abort the export in progress?</extracomment>
      <translation>Czy przerwać trwający eksport?</translation>
    </message>
    <message>
      <source>@AlertImportFRXFromFerrix</source>
      <extracomment>English: Maybe you're trying to import an agent of a version of Ferrix installed on another computer.
First you must fix the agents *.frx files, which are present in the Ferrix folder
(they are text files, use a text editor) so that they show a valid path for Quillop.</extracomment>
      <translation>Być może próbujesz zaimportować agenta z wersji Ferrix zainstalowanej na innym komputerze.
Najpierw popraw pliki agentów *.frx znajdujące się w folderze Ferrix
(są to pliki tekstowe, użyj edytora tekstu), tak aby wskazywały prawidłową ścieżkę dla Quillop.</translation>
    </message>
    <message>
      <source>@NDocumentsImportes</source>
      <extracomment>English: %d documents and %d images imported</extracomment>
      <translation>Zaimportowano dokumenty (%d) i obrazy (%d)</translation>
    </message>
    <message>
      <source>@ImportFromFerrix</source>
      <extracomment>English: Importing agents from Ferrix</extracomment>
      <translation>Importowanie agentów z Ferrix</translation>
    </message>
    <message>
      <source>@AskImportFavorites</source>
      <extracomment>English: Do you want to proceed with the import of your favorites?
Note: to find a document in Quillop quickly,
enter the beginning of its URL or its name in the address bar.</extracomment>
      <translation>Czy kontynuować import ulubionych?
Uwaga: aby szybko znaleźć dokument w Quillop,
wpisz początek jego adresu URL lub nazwy w pasku adresu.</translation>
    </message>
    <message>
      <source>@FavSImportAdded</source>
      <extracomment>English: %d addresses imported</extracomment>
      <translation>Zaimportowane adresy: %d</translation>
    </message>
    <message>
      <source>@FavImportAdded</source>
      <extracomment>English: %d address imported</extracomment>
      <translation>Zaimportowano %d adres</translation>
    </message>
    <message>
      <source>@FavSImportIgnored</source>
      <extracomment>English: %d addresses ignored</extracomment>
      <translation>Zignorowane adresy: %d</translation>
    </message>
    <message>
      <source>@FavImportIgnored</source>
      <extracomment>English: %d address ignored</extracomment>
      <translation>Zignorowano %d adres</translation>
    </message>
    <message>
      <source>@IEFavorites</source>
      <extracomment>English: Favorites</extracomment>
      <translation>Ulubione</translation>
    </message>
    <message>
      <source>@CetteAdresseExisteDeja</source>
      <extracomment>English: This address already exists</extracomment>
      <translation>Ten adres już istnieje</translation>
    </message>
    <message>
      <source>@AlertConditionalAlarm</source>
      <extracomment>English: A conditional alarm has been defined.
The options "Only if read" or "manual" refresh mode must not be checked
in order to allow the alarm to trigger when needed</extracomment>
      <translation>Zdefiniowano alarm warunkowy.
Nie należy zaznaczać opcji „Tylko po przeczytaniu” ani ręcznego trybu odświeżania,
aby alarm mógł zostać wyzwolony, gdy zajdzie potrzeba</translation>
    </message>
    <message>
      <source>@AnalyzeSelection</source>
      <extracomment>English: Analyze selected page</extracomment>
      <translation>Analizuj zaznaczoną stronę</translation>
    </message>
    <message>
      <source>@AnalyzeSelections</source>
      <extracomment>English: Analyze selected pages</extracomment>
      <translation>Analizuj zaznaczone strony</translation>
    </message>
    <message>
      <source>@SelectionParametersDifferents</source>
      <extracomment>English: The selected elements have parameters of different domains.
If you specify paths to %s, they will be
applied to all the selected elements.</extracomment>
      <translation>Zaznaczone elementy mają parametry różnych domen.
Jeśli określisz ścieżki do %s, zostaną one
zastosowane do wszystkich zaznaczonych elementów.</translation>
    </message>
    <message>
      <source>@Include</source>
      <extracomment>English: include</extracomment>
      <translation>uwzględnienia</translation>
    </message>
    <message>
      <source>@Exclude</source>
      <extracomment>English: exclude</extracomment>
      <translation>wykluczenia</translation>
    </message>
    <message>
      <source>@Ok</source>
      <extracomment>English: Ok</extracomment>
      <translation>OK</translation>
    </message>
    <message>
      <source>@Informations</source>
      <extracomment>English: Information</extracomment>
      <translation>Informacje</translation>
    </message>
    <message>
      <source>@AlertSitePassword</source>
      <extracomment>English: Careful. There are the identifiers that this site gave you.
Don't enter any personal identifier!</extracomment>
      <translation>Uwaga. Są to identyfikatory, które przekazała ci ta witryna.
Nie wpisuj żadnych osobistych identyfikatorów!</translation>
    </message>
    <message>
      <source>@AlertNotOnSamePort</source>
      <extracomment>English: Quillop cannot access the internet using the port on which it is itself a server.
Correct the port by using the connection tab in Preferences.</extracomment>
      <translation>Quillop nie może łączyć się z internetem przez port, na którym sam działa jako serwer.
Popraw port na karcie Połączenie w Preferencjach.</translation>
    </message>
    <message>
      <source>@AddressNotGiven</source>
      <extracomment>English: You have not supplied any address</extracomment>
      <translation>Nie podano żadnego adresu</translation>
    </message>
    <message>
      <source>@AgentWithSameName</source>
      <extracomment>English: An agent with this name already exists</extracomment>
      <translation>Agent o tej nazwie już istnieje</translation>
    </message>
    <message>
      <source>@NotEmptyForNewAgent</source>
      <extracomment>English: This directory already exists and is not empty.
You cannot use it for a new agent.</extracomment>
      <translation>Ten folder już istnieje i nie jest pusty.
Nie można go użyć dla nowego agenta.</translation>
    </message>
    <message>
      <source>@AddressRedundant</source>
      <extracomment>English: The address that you selected is superfluous:
an address in the list already excluded those starting like this.</extracomment>
      <translation>Wybrany adres jest zbędny:
adres na liście już wyklucza adresy zaczynające się w ten sposób.</translation>
    </message>
    <message>
      <source>@AskDeleteFromBlackList</source>
      <extracomment>English: Do you want to delete the selected addresses
from the black list?</extracomment>
      <translation>Czy usunąć zaznaczone adresy
z czarnej listy?</translation>
    </message>
    <message>
      <source>@OfDifferentSites</source>
      <extracomment>English: The URLs selected belong to different sites</extracomment>
      <translation>Zaznaczone adresy URL należą do różnych witryn</translation>
    </message>
    <message>
      <source>@NoCorrespondingDocument</source>
      <extracomment>English: No corresponding documents</extracomment>
      <translation>Brak odpowiadających dokumentów</translation>
    </message>
    <message>
      <source>@OneCorrespondingDocument</source>
      <extracomment>English: 1 corresponding document</extracomment>
      <translation>1 odpowiadający dokument</translation>
    </message>
    <message>
      <source>@NCorrespondingDocuments</source>
      <extracomment>English: corresponding documents</extracomment>
      <translation>odpowiadających dokumentów</translation>
    </message>
    <message>
      <source>@NoCorrespondingAttached</source>
      <extracomment>English: No corresponding attached files</extracomment>
      <translation>Brak odpowiadających plików załączonych</translation>
    </message>
    <message>
      <source>@OneCorrespondingAttached</source>
      <extracomment>English: 1 corresponding attached file</extracomment>
      <translation>1 odpowiadający plik załączony</translation>
    </message>
    <message>
      <source>@NCorrespondingAttached</source>
      <extracomment>English: corresponding attached files</extracomment>
      <translation>odpowiadających plików załączonych</translation>
    </message>
    <message>
      <source>@AddressesListed</source>
      <extracomment>English: addresses listed</extracomment>
      <translation>adresów na liście</translation>
    </message>
    <message>
      <source>@AddressesSelected</source>
      <extracomment>English: addresses selected</extracomment>
      <translation>zaznaczonych adresów</translation>
    </message>
    <message>
      <source>@AskNeedToCompact</source>
      <translation>Struktura bazy danych zmieniła się od wersji 5.5.
Quillop musi skompaktować bazę danych, aby ją zaktualizować.
Dla bezpieczeństwa zrób też samodzielnie kopię zapasową danych,
chociaż Quillop zachowuje bazę danych przed każdym kompaktowaniem.
Wersje starsze niż 5.5 nie przyjmą nowej struktury bazy,
więc nie używaj starej wersji z nową bazą.

Skompaktować i zaktualizować strukturę bazy danych?</translation>
    </message>
    <message>
      <source>@PortAlert</source>
      <translation>Quillop nie może być serwerem na tym samym porcie, którego używa do łączenia się z internetem. Popraw port na karcie połączenia w Preferencjach.</translation>
    </message>
    <message>
      <source>@PortInUse</source>
      <translation>Port %d jest zajęty, wybierz inny</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Qlz files (*.qlz)</source>
      <translation>Pliki Qlz (*.qlz)</translation>
    </message>
    <message>
      <source>Configuration - Stage %1 of 2</source>
      <translation>Konfiguracja - etap %1 z 2</translation>
    </message>
    <message>
      <source>This system has no dial-up layer that Quillop can drive: Quillop downloads through the connection the system has, whatever it is, and never dials or hangs up a connection.</source>
      <translation>Ten system nie ma warstwy połączeń telefonicznych, którą Quillop mógłby sterować: Quillop pobiera dane przez połączenie, jakie ma system, niezależnie od jego rodzaju, i nigdy nie wybiera numeru ani nie rozłącza połączenia.</translation>
    </message>
    <message>
      <source>minutes</source>
      <translation>minut</translation>
    </message>
    <message>
      <source>hours</source>
      <translation>godzin</translation>
    </message>
    <message>
      <source>days</source>
      <translation>dni</translation>
    </message>
    <message>
      <source>months</source>
      <translation>miesięcy</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeWindow</name>
    <message>
      <source>Exchange or backup your data</source>
      <translation>Wymiana lub kopia zapasowa danych</translation>
    </message>
    <message>
      <source>Under compressed format</source>
      <translation>W formacie skompresowanym</translation>
    </message>
    <message>
      <source>Export the selection</source>
      <translation>Eksportuj zaznaczenie</translation>
    </message>
    <message>
      <source>Export the whole database</source>
      <translation>Eksportuj całą bazę danych</translation>
    </message>
    <message>
      <source>Export attached files</source>
      <translation>Eksportuj pliki załączone</translation>
    </message>
    <message>
      <source>Export only the parameters</source>
      <translation>Eksportuj tylko parametry</translation>
    </message>
    <message>
      <source>Export also the downloaded files</source>
      <translation>Eksportuj również pobrane pliki</translation>
    </message>
    <message>
      <source>Only those that are no more available online</source>
      <translation>Tylko te, które nie są już dostępne online</translation>
    </message>
    <message>
      <source>Also previous versions</source>
      <translation>Również poprzednie wersje</translation>
    </message>
    <message>
      <source>Ignore files larger than</source>
      <translation>Ignoruj pliki większe niż</translation>
    </message>
    <message>
      <source> KB</source>
      <translation> kB</translation>
    </message>
    <message>
      <source>Hide passwords</source>
      <translation>Ukryj hasła</translation>
    </message>
    <message>
      <source>Archive</source>
      <translation>Archiwum</translation>
    </message>
    <message>
      <source> MB</source>
      <translation> MB</translation>
    </message>
    <message>
      <source>Size of the volumes</source>
      <translation>Rozmiar woluminów</translation>
    </message>
    <message>
      <source>Compression (fastest to maximum)</source>
      <translation>Kompresja (od najszybszej do maksymalnej)</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Eksportuj</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Zaznacz wszystko</translation>
    </message>
    <message>
      <source>Select none</source>
      <translation>Odznacz wszystko</translation>
    </message>
    <message>
      <source>Import also the black list</source>
      <translation>Importuj również czarną listę</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importuj</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files written to %4</source>
      <translation>Zapisano w %4 – elementy: %1, pliki załączone: %2, pliki: %3</translation>
    </message>
    <message>
      <source>%1 elements, %2 attached files and %3 files imported</source>
      <translation>Zaimportowano – elementy: %1, pliki załączone: %2, pliki: %3</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>Pominięto %n plik: większy niż limit dokumentu lub miejsce na dysku</numerusform>
        <numerusform>Pominięto %n pliki: większe niż limit dokumentu lub miejsce na dysku</numerusform>
        <numerusform>Pominięto %n plików: większych niż limit dokumentu lub miejsce na dysku</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>Pominięto %n błędny element</numerusform>
        <numerusform>Pominięto %n błędne elementy</numerusform>
        <numerusform>Pominięto %n błędnych elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n adres lokalny zaimportowano jako nieaktywny: aktywuj go, aby znów go sprawdzać</numerusform>
        <numerusform>%n adresy lokalne zaimportowano jako nieaktywne: aktywuj je, aby znów je sprawdzać</numerusform>
        <numerusform>%n adresów lokalnych zaimportowano jako nieaktywne: aktywuj je, aby znów je sprawdzać</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::HtmlExportDialog</name>
    <message>
      <source>Export of a group of documents</source>
      <translation>Eksport grupy dokumentów</translation>
    </message>
    <message>
      <source>To view without using Quillop</source>
      <translation>Do przeglądania bez użycia Quillop</translation>
    </message>
    <message>
      <source>Only html and text documents</source>
      <translation>Tylko dokumenty HTML i tekstowe</translation>
    </message>
    <message>
      <source>Keep the exported pages intact</source>
      <translation>Zachowaj eksportowane strony bez zmian</translation>
    </message>
    <message>
      <source>Limit the names of files to 31 characters</source>
      <translation>Ogranicz nazwy plików do 31 znaków</translation>
    </message>
    <message>
      <source>Create a file listing all exported addresses</source>
      <translation>Utwórz plik z listą wszystkich eksportowanych adresów</translation>
    </message>
    <message>
      <source>View after export</source>
      <translation>Wyświetl po eksporcie</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Folder</translation>
    </message>
    <message>
      <source>Where to export the selection?</source>
      <translation>Dokąd wyeksportować zaznaczenie?</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Eksportuj</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ImportAgentsDialog</name>
    <message>
      <source>Import agents</source>
      <translation>Importuj agenty</translation>
    </message>
    <message>
      <source>From Ferrix or Nettrapper</source>
      <translation>Z Ferrix lub Nettrapper</translation>
    </message>
    <message>
      <source>Folder of the agents:</source>
      <translation>Folder agentów:</translation>
    </message>
    <message>
      <source>Import selected agents in:</source>
      <translation>Importuj zaznaczone agenty do:</translation>
    </message>
    <message>
      <source>Agents to import:</source>
      <translation>Agenty do zaimportowania:</translation>
    </message>
    <message>
      <source>Agents already imported:</source>
      <translation>Agenty już zaimportowane:</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importuj</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AgentAssistantDialog</name>
    <message>
      <source>Create an agent</source>
      <translation>Utwórz agenta</translation>
    </message>
    <message>
      <source>A new agent</source>
      <translation>Nowy agent</translation>
    </message>
    <message>
      <source>Give this agent a name:</source>
      <translation>Nadaj nazwę temu agentowi:</translation>
    </message>
    <message>
      <source>Where its files go</source>
      <translation>Gdzie trafią jego pliki</translation>
    </message>
    <message>
      <source>Indicate the path where the contents of the agent will be saved:</source>
      <translation>Wskaż ścieżkę, w której będzie zapisywana zawartość agenta:</translation>
    </message>
    <message>
      <source>Folder for the agent's documents</source>
      <translation>Folder na dokumenty agenta</translation>
    </message>
    <message>
      <source>How should its addresses be checked?</source>
      <translation>Jak sprawdzać jego adresy?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Tylko po przeczytaniu</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::AssistantFrame</name>
    <message>
      <source>&lt;  Previous</source>
      <translation>&lt;  Wstecz</translation>
    </message>
    <message>
      <source>Next  &gt;</source>
      <translation>Dalej  &gt;</translation>
    </message>
    <message>
      <source>Finish</source>
      <translation>Zakończ</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ChooseConnectionDialog</name>
    <message>
      <source>Choose connection</source>
      <translation>Wybór połączenia</translation>
    </message>
    <message>
      <source>Which connection should Quillop use?</source>
      <translation>Którego połączenia ma używać Quillop?</translation>
    </message>
    <message>
      <source>When you are not already online?</source>
      <translation>Gdy nie masz jeszcze połączenia?</translation>
    </message>
    <message>
      <source>When you start downloading, if no connection is activated,
Quillop can connect itself.</source>
      <translation>Gdy rozpoczynasz pobieranie, a żadne połączenie nie jest aktywne,
Quillop może połączyć się samodzielnie.</translation>
    </message>
    <message>
      <source>And as you have several entries in the connection directory,
Quillop needs to know which one to use.</source>
      <translation>Ponieważ w katalogu połączeń jest kilka pozycji,
Quillop musi wiedzieć, której użyć.</translation>
    </message>
    <message>
      <source>Select the connection that Quillop must use:</source>
      <translation>Wybierz połączenie, którego ma używać Quillop:</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Prośba o potwierdzenie</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Tak</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ConnectionAssistantDialog</name>
    <message>
      <source>How are you connected to the Internet?</source>
      <translation>Jak łączysz się z internetem?</translation>
    </message>
    <message>
      <source>Connection by classic modem on telephone line</source>
      <translation>Połączenie przez zwykły modem na linii telefonicznej</translation>
    </message>
    <message>
      <source>Connection by local network, cable, DSL...</source>
      <translation>Połączenie przez sieć lokalną, kablówkę, DSL...</translation>
    </message>
    <message>
      <source>Do you use a proxy server?</source>
      <translation>Czy używasz serwera proxy?</translation>
    </message>
    <message>
      <source>Yes I want to use a proxy server</source>
      <translation>Tak, chcę używać serwera proxy</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Konfiguruj</translation>
    </message>
    <message>
      <source>No I don't use any proxy server</source>
      <translation>Nie, nie używam serwera proxy</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::DomainsDialog</name>
    <message>
      <source>Domains</source>
      <translation>Domeny</translation>
    </message>
    <message>
      <source>Indicate which links Quillop must follow and download automatically</source>
      <translation>Wskaż, za którymi linkami Quillop ma podążać i pobierać je automatycznie</translation>
    </message>
    <message>
      <source>This choice has no influence on already followed and downloaded links</source>
      <translation>Ten wybór nie wpływa na linki już śledzone i pobrane</translation>
    </message>
    <message>
      <source>You can use masks * (replaces any number of characters) and ? (replaces 1 character)</source>
      <translation>Możesz używać masek * (zastępuje dowolną liczbę znaków) i ? (zastępuje 1 znak)</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Linki do śledzenia zawierają</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Linki do wykluczenia zawierają</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Dodaj</translation>
    </message>
    <message>
      <source>Replace</source>
      <translation>Zastąp</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Usuń</translation>
    </message>
    <message>
      <source>All links accepted (except black list)</source>
      <translation>Wszystkie linki akceptowane (oprócz czarnej listy)</translation>
    </message>
    <message>
      <source>No excluded link (except black list)</source>
      <translation>Brak wykluczonych linków (oprócz czarnej listy)</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::ElementPropertiesDialog</name>
    <message>
      <source>Properties</source>
      <translation>Właściwości</translation>
    </message>
    <message>
      <source>Customize all of your pages and sites</source>
      <translation>Dostosuj wszystkie swoje strony i witryny</translation>
    </message>
    <message>
      <source>Only modified options are applied to the selected documents</source>
      <translation>Do zaznaczonych dokumentów stosowane są tylko zmienione opcje</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Aktywny</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Login</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Hasło</translation>
    </message>
    <message>
      <source>Download images</source>
      <translation>Pobieraj obrazy</translation>
    </message>
    <message>
      <source>Manage cookies</source>
      <translation>Obsługuj ciasteczka</translation>
    </message>
    <message>
      <source>Scripts</source>
      <translation>Skrypty</translation>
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
      <translation>Filmy</translation>
    </message>
    <message>
      <source>Sounds</source>
      <translation>Dźwięki</translation>
    </message>
    <message>
      <source>Allow popup windows</source>
      <translation>Zezwalaj na wyskakujące okna</translation>
    </message>
    <message>
      <source>Print as soon as modified</source>
      <translation>Drukuj natychmiast po zmianie</translation>
    </message>
    <message>
      <source>Number of old versions to be kept</source>
      <translation>Liczba zachowywanych starych wersji</translation>
    </message>
    <message>
      <source>Parameters</source>
      <translation>Parametry</translation>
    </message>
    <message>
      <source>Only if page is modified</source>
      <translation>Tylko gdy strona się zmieniła</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Tylko po przeczytaniu</translation>
    </message>
    <message>
      <source>Ignore numerical changes</source>
      <translation>Ignoruj zmiany liczbowe</translation>
    </message>
    <message>
      <source>Date of next verification</source>
      <translation>Data następnego sprawdzenia</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Bez zmian</translation>
    </message>
    <message>
      <source>As soon as possible</source>
      <translation>Jak najszybciej</translation>
    </message>
    <message>
      <source>Not for the moment</source>
      <translation>Nie teraz</translation>
    </message>
    <message>
      <source>Specified:</source>
      <translation>Określona:</translation>
    </message>
    <message>
      <source>Refreshment</source>
      <translation>Odświeżanie</translation>
    </message>
    <message>
      <source>Alarm if updated:</source>
      <translation>Alarm po aktualizacji:</translation>
    </message>
    <message>
      <source>Next time</source>
      <translation>Następnym razem</translation>
    </message>
    <message>
      <source>Every time</source>
      <translation>Za każdym razem</translation>
    </message>
    <message>
      <source>Alarm if at least</source>
      <translation>Alarm, jeśli co najmniej</translation>
    </message>
    <message>
      <source>words change</source>
      <translation>słów się zmieni</translation>
    </message>
    <message>
      <source>Trigger alarm if enough new words</source>
      <translation>Wyzwól alarm, jeśli jest dość nowych słów</translation>
    </message>
    <message>
      <source>Expressions that must be present</source>
      <translation>Wyrażenia, które muszą wystąpić</translation>
    </message>
    <message>
      <source>Expressions that must miss</source>
      <translation>Wyrażenia, których ma nie być</translation>
    </message>
    <message>
      <source>Expressions possibly present</source>
      <translation>Wyrażenia, które mogą wystąpić</translation>
    </message>
    <message>
      <source>More than</source>
      <translation>Więcej niż</translation>
    </message>
    <message>
      <source>Exactly</source>
      <translation>Dokładnie</translation>
    </message>
    <message>
      <source>Less than</source>
      <translation>Mniej niż</translation>
    </message>
    <message>
      <source>times</source>
      <translation>razy</translation>
    </message>
    <message>
      <source>Alarm if inaccessible</source>
      <translation>Alarm, jeśli niedostępny</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Alarmy</translation>
    </message>
    <message>
      <source>Depth of capture</source>
      <translation>Głębokość przechwytywania</translation>
    </message>
    <message>
      <source>This page only</source>
      <translation>Tylko ta strona</translation>
    </message>
    <message>
      <source>All the links in this page</source>
      <translation>Wszystkie linki na tej stronie</translation>
    </message>
    <message>
      <source>The whole site</source>
      <translation>Cała witryna</translation>
    </message>
    <message>
      <source>Customized</source>
      <translation>Niestandardowa</translation>
    </message>
    <message>
      <source>Domains</source>
      <translation>Domeny</translation>
    </message>
    <message>
      <source>Stay in the folder</source>
      <translation>Pozostań w folderze</translation>
    </message>
    <message>
      <source>Stay on the site</source>
      <translation>Pozostań w witrynie</translation>
    </message>
    <message>
      <source>Follow all links</source>
      <translation>Śledź wszystkie linki</translation>
    </message>
    <message>
      <source>Advanced &gt;&gt;</source>
      <translation>Zaawansowane &gt;&gt;</translation>
    </message>
    <message>
      <source>Links to follow contain</source>
      <translation>Linki do śledzenia zawierają</translation>
    </message>
    <message>
      <source>Links to exclude contain</source>
      <translation>Linki do wykluczenia zawierają</translation>
    </message>
    <message>
      <source>File types</source>
      <translation>Typy plików</translation>
    </message>
    <message>
      <source>Exclude</source>
      <translation>Wyklucz</translation>
    </message>
    <message>
      <source>Only include</source>
      <translation>Uwzględnij tylko</translation>
    </message>
    <message>
      <source>Video</source>
      <translation>Wideo</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Obrazy</translation>
    </message>
    <message>
      <source>Archives</source>
      <translation>Archiwa</translation>
    </message>
    <message>
      <source>Programs</source>
      <translation>Programy</translation>
    </message>
    <message>
      <source>Html and texts</source>
      <translation>HTML i teksty</translation>
    </message>
    <message>
      <source>Warning, if this box is checked,
some file addresses which do not end the same as the specified extensions
will not be automatically downloaded.</source>
      <translation>Uwaga: jeśli to pole jest zaznaczone,
niektóre adresy plików, które nie kończą się tak jak podane rozszerzenia,
nie będą automatycznie pobierane.</translation>
    </message>
    <message>
      <source>Documents created in this one inherit its parameters</source>
      <translation>Dokumenty utworzone w tym elemencie dziedziczą jego parametry</translation>
    </message>
    <message>
      <source>Capture</source>
      <translation>Przechwytywanie</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Wyczyść</translation>
    </message>
    <message>
      <source>Edit the notes of all the selected elements</source>
      <translation>Edytuj notatki wszystkich zaznaczonych elementów</translation>
    </message>
    <message>
      <source>Be careful, this will erase any particular note
you could have entered before.</source>
      <translation>Uwaga, spowoduje to usunięcie wszelkich notatek,
które mogły zostać wcześniej wprowadzone.</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notatki</translation>
    </message>
    <message>
      <source>Apply to contents</source>
      <translation>Zastosuj do zawartości</translation>
    </message>
    <message>
      <source>Apply all the element's properties to all its contents.

To change only particular parameters of a group of documents
without modifying the others, use grouped properties.</source>
      <translation>Zastosuj wszystkie właściwości elementu do całej jego zawartości.

Aby zmienić tylko wybrane parametry grupy dokumentów
bez modyfikowania pozostałych, użyj właściwości grupowych.</translation>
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
      <translation>Automatycznie</translation>
    </message>
    <message>
      <source>Periodic:</source>
      <translation>Okresowo:</translation>
    </message>
    <message>
      <source>Manual</source>
      <translation>Ręcznie</translation>
    </message>
    <message>
      <source>Unchanged</source>
      <translation>Bez zmian</translation>
    </message>
    <message>
      <source>after modification, then each</source>
      <translation>po zmianie, następnie co</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::PreferencesDialog</name>
    <message>
      <source>Preferences</source>
      <translation>Preferencje</translation>
    </message>
    <message>
      <source>Customize Quillop's behavior</source>
      <translation>Dostosuj działanie programu Quillop</translation>
    </message>
    <message>
      <source>Standard modem, RAS</source>
      <translation>Zwykły modem, RAS</translation>
    </message>
    <message>
      <source>Cable, DSL, network, AOL</source>
      <translation>Kablówka, DSL, sieć, AOL</translation>
    </message>
    <message>
      <source>Show progress</source>
      <translation>Pokaż postęp</translation>
    </message>
    <message>
      <source>Show animation</source>
      <translation>Pokaż animację</translation>
    </message>
    <message>
      <source>Number of simultaneous downloads</source>
      <translation>Liczba jednoczesnych pobierań</translation>
    </message>
    <message>
      <source>Use a proxy or firewall server</source>
      <translation>Używaj serwera proxy lub zapory sieciowej</translation>
    </message>
    <message>
      <source>Configure</source>
      <translation>Konfiguruj</translation>
    </message>
    <message>
      <source>New faster display method</source>
      <translation>Nowa, szybsza metoda wyświetlania</translation>
    </message>
    <message>
      <source>Connection</source>
      <translation>Połączenie</translation>
    </message>
    <message>
      <source>Colour background in</source>
      <translation>Koloruj tło na</translation>
    </message>
    <message>
      <source>and text in</source>
      <translation>a tekst na</translation>
    </message>
    <message>
      <source>Minimal number of consecutive visible characters in order to consider that the same text has been found.</source>
      <translation>Minimalna liczba kolejnych widocznych znaków, aby uznać, że znaleziono ten sam tekst.</translation>
    </message>
    <message>
      <source>Default</source>
      <translation>Domyślne</translation>
    </message>
    <message>
      <source>Highlighting</source>
      <translation>Wyróżnianie</translation>
    </message>
    <message>
      <source>Choose the port on which Quillop must answer the applications: </source>
      <translation>Wybierz port, na którym Quillop ma odpowiadać aplikacjom: </translation>
    </message>
    <message>
      <source>Listen on the addresses</source>
      <translation>Nasłuchuj na adresach</translation>
    </message>
    <message>
      <source>Answer the networks</source>
      <translation>Odpowiadaj sieciom</translation>
    </message>
    <message>
      <source>Highlight anything new in the external browsers</source>
      <translation>Wyróżniaj nowości w zewnętrznych przeglądarkach</translation>
    </message>
    <message>
      <source>Or with the address 127.0.0.1 if the application is carried out on this computer</source>
      <translation>Lub pod adresem 127.0.0.1, jeśli aplikacja działa na tym komputerze</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Serwer</translation>
    </message>
    <message>
      <source>Consider a document read after (seconds)</source>
      <translation>Uznaj dokument za przeczytany po (sekundy)</translation>
    </message>
    <message>
      <source>Reduce to icon in the taskbar</source>
      <translation>Minimalizuj do ikony na pasku zadań</translation>
    </message>
    <message>
      <source>External browser</source>
      <translation>Zewnętrzna przeglądarka</translation>
    </message>
    <message>
      <source>Select the external browser</source>
      <translation>Wybierz zewnętrzną przeglądarkę</translation>
    </message>
    <message>
      <source>External text editor</source>
      <translation>Zewnętrzny edytor tekstu</translation>
    </message>
    <message>
      <source>Select the external editor</source>
      <translation>Wybierz zewnętrzny edytor</translation>
    </message>
    <message>
      <source>Alarm sound</source>
      <translation>Dźwięk alarmu</translation>
    </message>
    <message>
      <source>Select the alarm sound</source>
      <translation>Wybierz dźwięk alarmu</translation>
    </message>
    <message>
      <source>Demand all confirmations</source>
      <translation>Wymagaj wszystkich potwierdzeń</translation>
    </message>
    <message>
      <source>Miscellaneous</source>
      <translation>Różne</translation>
    </message>
    <message>
      <source>Automatic</source>
      <translation>Automatycznie</translation>
    </message>
    <message>
      <source>Systematic</source>
      <translation>Systematycznie</translation>
    </message>
    <message>
      <source>How to refresh the attached files when their pages are refreshed systematically?</source>
      <translation>Jak odświeżać pliki załączone, gdy ich strony są odświeżane systematycznie?</translation>
    </message>
    <message>
      <source>Default delay for periodic refreshments (hours)</source>
      <translation>Domyślny odstęp odświeżania okresowego (godziny)</translation>
    </message>
    <message>
      <source>Maximum delay between 2 automatic refreshments (days)</source>
      <translation>Maksymalny odstęp między 2 automatycznymi odświeżeniami (dni)</translation>
    </message>
    <message>
      <source>Ignore changes to the html code, compare the text only</source>
      <translation>Ignoruj zmiany w kodzie HTML, porównuj tylko tekst</translation>
    </message>
    <message>
      <source>Documents</source>
      <translation>Dokumenty</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Pliki załączone</translation>
    </message>
    <message>
      <source>Outgoing communication</source>
      <translation>Komunikacja wychodząca</translation>
    </message>
    <message>
      <source>Save communication's details</source>
      <translation>Zapisuj szczegóły komunikacji</translation>
    </message>
    <message>
      <source>Hide Quillop from servers</source>
      <translation>Ukryj Quillop przed serwerami</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Zaawansowane</translation>
    </message>
    <message>
      <source>Other computers of the network will reach the stored pages through this port. Go on?</source>
      <translation>Inne komputery w sieci będą miały dostęp do zapisanych stron przez ten port. Kontynuować?</translation>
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
      <translation>Parametry szczegółowe</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adres</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>Login</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>Hasło</translation>
    </message>
    <message>
      <source>Use the same proxy server for the Http and Ftp protocols</source>
      <translation>Używaj tego samego serwera proxy dla protokołów HTTP i FTP</translation>
    </message>
    <message>
      <source>Use</source>
      <translation>Używaj</translation>
    </message>
    <message>
      <source>Don't use</source>
      <translation>Nie używaj</translation>
    </message>
    <message>
      <source>the proxy for the addresses starting with: </source>
      <translation>serwera proxy dla adresów zaczynających się od: </translation>
    </message>
    <message>
      <source>Separate entries with a semicolon (;)</source>
      <translation>Oddziel pozycje średnikiem (;)</translation>
    </message>
    <message>
      <source>Detect</source>
      <translation>Wykryj</translation>
    </message>
  </context>
  <context>
    <name>quillop::options::SiteAssistantDialog</name>
    <message>
      <source>Site capture assistant</source>
      <translation>Asystent przechwytywania witryny</translation>
    </message>
    <message>
      <source>Which page or site do you want to capture?</source>
      <translation>Którą stronę lub witrynę chcesz przechwycić?</translation>
    </message>
    <message>
      <source>Address (http://, ftp:// or file://):</source>
      <translation>Adres (http://, ftp:// lub file://):</translation>
    </message>
    <message>
      <source>And possibly the name of the page or the site:</source>
      <translation>Oraz ewentualnie nazwa strony lub witryny:</translation>
    </message>
    <message>
      <source>Show this assistant on each start-up</source>
      <translation>Pokazuj tego asystenta przy każdym uruchomieniu</translation>
    </message>
    <message>
      <source>How often should Quillop check it?</source>
      <translation>Jak często Quillop ma ją sprawdzać?</translation>
    </message>
    <message>
      <source>Only if read</source>
      <translation>Tylko po przeczytaniu</translation>
    </message>
    <message>
      <source>What should be captured?</source>
      <translation>Co ma zostać przechwycone?</translation>
    </message>
    <message>
      <source>First page only</source>
      <translation>Tylko pierwsza strona</translation>
    </message>
    <message>
      <source>First page and its linked pages</source>
      <translation>Pierwsza strona i strony, do których prowadzi</translation>
    </message>
    <message>
      <source>Whole site</source>
      <translation>Cała witryna</translation>
    </message>
    <message>
      <source>Careful</source>
      <translation>Ostrożnie</translation>
    </message>
    <message>
      <source>Do not run the pages' scripts, Java or ActiveX, and do not keep their cookies</source>
      <translation>Nie uruchamiaj skryptów, Javy ani ActiveX stron i nie zachowuj ich ciasteczek</translation>
    </message>
    <message>
      <source>Allow popups</source>
      <translation>Zezwalaj na wyskakujące okna</translation>
    </message>
    <message>
      <source>Details</source>
      <translation>Szczegóły</translation>
    </message>
    <message>
      <source>Create the address and open its options</source>
      <translation>Utwórz adres i otwórz jego opcje</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::ResultsPanel</name>
    <message>
      <source>Search</source>
      <translation>Szukaj</translation>
    </message>
    <message>
      <source>Sort</source>
      <translation>Sortuj</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Wyczyść</translation>
    </message>
  </context>
  <context>
    <name>quillop::search::SearchDialog</name>
    <message>
      <source>Search</source>
      <translation>Szukaj</translation>
    </message>
    <message>
      <source>Use +, -, * and ? operators</source>
      <translation>Używaj operatorów +, -, * i ?</translation>
    </message>
    <message>
      <source>Remove from history</source>
      <translation>Usuń z historii</translation>
    </message>
    <message>
      <source>Clear history</source>
      <translation>Wyczyść historię</translation>
    </message>
    <message>
      <source>Normal search</source>
      <translation>Zwykłe wyszukiwanie</translation>
    </message>
    <message>
      <source>Search in the code</source>
      <translation>Szukaj w kodzie</translation>
    </message>
    <message>
      <source>In</source>
      <translation>W</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Strony</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notatki</translation>
    </message>
    <message>
      <source>Titles</source>
      <translation>Tytuły</translation>
    </message>
    <message>
      <source>Addresses</source>
      <translation>Adresy</translation>
    </message>
    <message>
      <source>Where</source>
      <translation>Gdzie</translation>
    </message>
    <message>
      <source>In the elements already found</source>
      <translation>W elementach już znalezionych</translation>
    </message>
    <message>
      <source>In the selected elements at depth</source>
      <translation>W zaznaczonych elementach do głębokości</translation>
    </message>
    <message>
      <source>In the sites of the selected elements</source>
      <translation>W witrynach zaznaczonych elementów</translation>
    </message>
    <message>
      <source>In all open agents</source>
      <translation>We wszystkich otwartych agentach</translation>
    </message>
    <message>
      <source>In all agents</source>
      <translation>We wszystkich agentach</translation>
    </message>
    <message>
      <source>Files modified</source>
      <translation>Pliki zmienione</translation>
    </message>
    <message>
      <source>Maximum</source>
      <translation>Maksymalnie</translation>
    </message>
    <message>
      <source>Minimum</source>
      <translation>Minimalnie</translation>
    </message>
    <message>
      <source> days</source>
      <translation> dni</translation>
    </message>
    <message>
      <source>ago at most</source>
      <translation>temu (najwyżej)</translation>
    </message>
    <message>
      <source>ago at least</source>
      <translation>temu (co najmniej)</translation>
    </message>
    <message>
      <source>Count the number of times each word occurs</source>
      <translation>Policz, ile razy występuje każde słowo</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Zaawansowane</translation>
    </message>
    <message>
      <source>Simple</source>
      <translation>Proste</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Dodaj adres częściowy do czarnej listy</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop będzie ignorował te adresy podczas przechwytywania</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>W przyszłości nie zostanie utworzony żaden nowy dokument ani plik załączony spełniający kryteria, chyba że celowo klikniesz link.</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Wskaż początek adresów do wykluczenia</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>Zaznaczenie</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Ta witryna</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Ten serwer</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>Objęte dokumenty to obrazy, arkusze stylów, pliki JavaScript, flash itp...</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Usuń pliki załączone</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Pokaż listę...</translation>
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
      <translation>Wpisz część nazwy lub adresu, a następnie naciśnij Enter, aby przejść bezpośrednio do dokumentu.
Użyj klawiszy strzałek w górę i w dół, aby przeglądać pasujące adresy lub nazwy.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Czarna lista</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Usuń zaznaczone adresy</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::DownloadsWindow</name>
    <message>
      <source>Downloads</source>
      <translation>Pobieranie</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Nie pobieraj / przerwij</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>jednoczesnych plików </translation>
    </message>
    <message>
      <source>Attached last</source>
      <translation>Załączone na końcu</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Dokumenty główne (te z widoku drzewa)
są pobierane jako pierwsze</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Tylko pilne</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Aktualizowane są tylko dokumenty do pobrania „Jak najszybciej”</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Pozostały czas</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>W toku</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Prędkość</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Łącznie</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::MainWindow</name>
    <message>
      <source>Mark as</source>
      <translation>Oznacz jako</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Wersje</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Zatrzymano</translation>
    </message>
    <message>
      <source>About Quillop</source>
      <translation>O programie Quillop</translation>
    </message>
    <message>
      <source>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Captures web sites and watches them change.</source>
      <translation>&lt;b&gt;Quillop&lt;/b&gt; %1&lt;br&gt;Przechwytuje witryny internetowe i śledzi ich zmiany.</translation>
    </message>
    <message>
      <source>Show Quillop</source>
      <translation>Pokaż Quillop</translation>
    </message>
    <message>
      <source>There is no table for this language.</source>
      <translation>Brak tabeli dla tego języka.</translation>
    </message>
    <message>
      <source>The language file %1 is damaged: Quillop speaks English.</source>
      <translation>Plik języka %1 jest uszkodzony: Quillop mówi po angielsku.</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::SourceWindow</name>
    <message>
      <source>Source: %1</source>
      <translation>Źródło: %1</translation>
    </message>
    <message>
      <source>Find in the source</source>
      <translation>Znajdź w źródle</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Znajdź następny</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Nie można odczytać zapisanego pliku: %1</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Pokazano tylko pierwsze %1 MB pliku.</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Zatrzymaj</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Pozostały czas: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::RecycleBinWindow</name>
    <message>
      <source>Recycle bin</source>
      <translation>Kosz</translation>
    </message>
    <message>
      <source>Recover</source>
      <translation>Przywróć</translation>
    </message>
    <message numerus="yes">
      <source>%n deleted elements</source>
      <translation>
        <numerusform>%n usunięty element</numerusform>
        <numerusform>%n usunięte elementy</numerusform>
        <numerusform>%n usuniętych elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>, %n selected</source>
      <translation>
        <numerusform>, %n zaznaczony</numerusform>
        <numerusform>, %n zaznaczone</numerusform>
        <numerusform>, %n zaznaczonych</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::AttachedView</name>
    <message>
      <source>Miniatures</source>
      <translation>Miniatury</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Pliki załączone</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Zaczynające się od</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ContentView</name>
    <message>
      <source>Lock</source>
      <translation>Zablokuj</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Ukryj foldery</translation>
    </message>
    <message>
      <source>All content</source>
      <translation>Cała zawartość</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Ten sam poziom</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Drzewo</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Zawartość</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Jeśli to pole jest zaznaczone, zawartość okna się nie zmienia,
nawet po dwukrotnym kliknięciu elementu lub zaznaczeniu innego w drzewie</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Pozwala pokazać lub ukryć foldery na liście</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Zostaną pokazane wszystkie elementy zawarte we wszystkich podfolderach
zaznaczonego elementu</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Wstecz</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Dalej</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Odśwież widok</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Szukaj na stronie</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Poprzednie wystąpienie na stronie</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Następne wystąpienie na stronie</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Powiększ znaki</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Powiększ znaki
Działa tylko, jeśli nie mają stałego rozmiaru</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Zmniejsz znaki</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Zmniejsz znaki
Działa tylko, jeśli nie mają stałego rozmiaru</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Powiększ całą stronę</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Przywróć skalę 100%</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Zmniejsz całą stronę</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Wyróżniaj nowości na stronie</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Swobodne przeglądanie</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Przeglądaj internet na żywo w tym widoku, aby zalogować się do witryny przed jej przechwyceniem</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Podążaj za kliknięciami</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>Gdy ten przycisk jest wciśnięty, a Quillop jest połączony,
zapamiętuje ostatnio kliknięty link i wyświetla go zaraz po pobraniu
(chyba że klikniesz tło strony)</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Znaleziono</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Nie znaleziono</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Nie otwarto: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Strona główna Quillop</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ui::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Widok obrazu</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Rzeczywisty rozmiar, jeśli jest dość miejsca</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Maksymalny rozmiar</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Powiększ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Pomniejsz</translation>
    </message>
  </context>
  <context>
    <name>Engine</name>
    <message>
      <source>"%1" cannot be added</source>
      <translation>nie można dodać „%1”</translation>
    </message>
    <message>
      <source>"%1" cannot be used as a file name</source>
      <translation>„%1” nie może być nazwą pliku</translation>
    </message>
    <message>
      <source>"%1" cannot name an agent</source>
      <translation>„%1” nie może być nazwą agenta</translation>
    </message>
    <message>
      <source>%1 (record %2, copied empty)</source>
      <translation>%1 (rekord %2, skopiowano pusty tekst)</translation>
    </message>
    <message>
      <source>%1 cannot be read</source>
      <translation>nie można odczytać pliku %1</translation>
    </message>
    <message>
      <source>%1 cannot be written</source>
      <translation>nie można zapisać pliku %1</translation>
    </message>
    <message>
      <source>%1 goes from 0 to 99</source>
      <translation>%1 przyjmuje wartości od 0 do 99</translation>
    </message>
    <message>
      <source>%1 is missing</source>
      <translation>brak pliku %1</translation>
    </message>
    <message>
      <source>%1 takes 1 or 0</source>
      <translation>%1 przyjmuje wartość 1 lub 0</translation>
    </message>
    <message>
      <source>%1: cannot be written</source>
      <translation>%1: nie można zapisać</translation>
    </message>
    <message>
      <source>%1: no such archive</source>
      <translation>%1: nie ma takiego archiwum</translation>
    </message>
    <message>
      <source>%1: not in the archive</source>
      <translation>%1: brak w archiwum</translation>
    </message>
    <message numerus="yes">
      <source>%1: the file is cut short, %n records lost</source>
      <translation>
        <numerusform>%1: plik jest ucięty, utracono %n rekord</numerusform>
        <numerusform>%1: plik jest ucięty, utracono %n rekordy</numerusform>
        <numerusform>%1: plik jest ucięty, utracono %n rekordów</numerusform>
      </translation>
    </message>
    <message>
      <source>%1: the index does not match the table</source>
      <translation>%1: indeks nie zgadza się z tabelą</translation>
    </message>
    <message>
      <source>%1: the table was changed by a program that did not close it</source>
      <translation>%1: tabela została zmieniona przez program, który jej nie zamknął</translation>
    </message>
    <message>
      <source>Active</source>
      <translation>Aktywny</translation>
    </message>
    <message>
      <source>Agent</source>
      <translation>Agent</translation>
    </message>
    <message>
      <source>Alarm</source>
      <translation>Alarm</translation>
    </message>
    <message>
      <source>Children</source>
      <translation>Elementy podrzędne</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Kompletny</translation>
    </message>
    <message>
      <source>Cookies (accept)</source>
      <translation>Ciasteczka (akceptowanie)</translation>
    </message>
    <message>
      <source>Depth</source>
      <translation>Głębokość</translation>
    </message>
    <message>
      <source>Error in zip file: %1</source>
      <translation>Błąd w pliku zip: %1</translation>
    </message>
    <message>
      <source>Forms</source>
      <translation>Formularze</translation>
    </message>
    <message>
      <source>Frequency</source>
      <translation>Częstotliwość</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Obrazy</translation>
    </message>
    <message>
      <source>New</source>
      <translation>Nowy</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notatki</translation>
    </message>
    <message>
      <source>Old versions</source>
      <translation>Stare wersje</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>Ścieżka</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Przeczytany</translation>
    </message>
    <message>
      <source>Received cookies</source>
      <translation>Otrzymane ciasteczka</translation>
    </message>
    <message>
      <source>Server</source>
      <translation>Serwer</translation>
    </message>
    <message>
      <source>The next proxy's address is not valid.</source>
      <translation>Adres następnego serwera proxy jest nieprawidłowy.</translation>
    </message>
    <message>
      <source>The server could not be reached.</source>
      <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message>
      <source>The server could not be reached: %1</source>
      <translation>Nie można połączyć się z serwerem: %1</translation>
    </message>
    <message>
      <source>The server's name is not known.</source>
      <translation>Nazwa serwera jest nieznana.</translation>
    </message>
    <message>
      <source>The stored file cannot be read.</source>
      <translation>Nie można odczytać zapisanego pliku.</translation>
    </message>
    <message>
      <source>This address is the proxy itself.</source>
      <translation>Ten adres wskazuje na sam serwer proxy.</translation>
    </message>
    <message>
      <source>This proxy does not reach its own machine for other computers.</source>
      <translation>Ten serwer proxy nie łączy innych komputerów z maszyną, na której działa.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
    <message>
      <source>Used by</source>
      <translation>Używany przez</translation>
    </message>
    <message>
      <source>a black list entry needs more than 8 characters</source>
      <translation>pozycja czarnej listy musi mieć więcej niż 8 znaków</translation>
    </message>
    <message>
      <source>a folder cannot go there</source>
      <translation>nie można tam umieścić folderu</translation>
    </message>
    <message>
      <source>a folder needs a name</source>
      <translation>folder musi mieć nazwę</translation>
    </message>
    <message>
      <source>a name cannot be empty</source>
      <translation>nazwa nie może być pusta</translation>
    </message>
    <message>
      <source>address too long</source>
      <translation>adres jest za długi</translation>
    </message>
    <message>
      <source>already in the store as element %1</source>
      <translation>już jest w magazynie jako element %1</translation>
    </message>
    <message>
      <source>an address cannot hold a line break or NUL</source>
      <translation>adres nie może zawierać znaku nowego wiersza ani NUL</translation>
    </message>
    <message>
      <source>an agent file is named inside its folder</source>
      <translation>plik agenta podaje się samą nazwą w obrębie jego folderu</translation>
    </message>
    <message>
      <source>an agent needs a folder</source>
      <translation>agent musi mieć folder</translation>
    </message>
    <message>
      <source>an agent needs a name</source>
      <translation>agent musi mieć nazwę</translation>
    </message>
    <message>
      <source>an archive is imported into an agent or a folder</source>
      <translation>archiwum importuje się do agenta lub folderu</translation>
    </message>
    <message>
      <source>an element cannot go inside itself</source>
      <translation>element nie może znaleźć się wewnątrz samego siebie</translation>
    </message>
    <message>
      <source>an element cannot go there</source>
      <translation>nie można tam umieścić elementu</translation>
    </message>
    <message>
      <source>bad entry</source>
      <translation>nieprawidłowy wpis</translation>
    </message>
    <message>
      <source>bad entry count</source>
      <translation>nieprawidłowa liczba wpisów</translation>
    </message>
    <message>
      <source>bad field %1</source>
      <translation>nieprawidłowe pole %1</translation>
    </message>
    <message>
      <source>bad field list</source>
      <translation>nieprawidłowa lista pól</translation>
    </message>
    <message>
      <source>bad header size</source>
      <translation>nieprawidłowy rozmiar nagłówka</translation>
    </message>
    <message>
      <source>bad key count</source>
      <translation>nieprawidłowa liczba kluczy</translation>
    </message>
    <message>
      <source>bad key width</source>
      <translation>nieprawidłowa szerokość klucza</translation>
    </message>
    <message>
      <source>bad memo reference in record %1</source>
      <translation>nieprawidłowe odwołanie do memo w rekordzie %1</translation>
    </message>
    <message>
      <source>black list entry %1 is deleted</source>
      <translation>pozycja czarnej listy %1 jest usunięta</translation>
    </message>
    <message>
      <source>cancelled</source>
      <translation>anulowano</translation>
    </message>
    <message>
      <source>cannot create %1</source>
      <translation>nie można utworzyć %1</translation>
    </message>
    <message>
      <source>cannot create %1 (is the disk full, or the folder read-only?)</source>
      <translation>nie można utworzyć %1 (czy dysk jest pełny albo folder jest tylko do odczytu?)</translation>
    </message>
    <message>
      <source>cannot delete %1</source>
      <translation>nie można usunąć %1</translation>
    </message>
    <message>
      <source>cannot open %1</source>
      <translation>nie można otworzyć pliku %1</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>nie można odczytać pliku %1</translation>
    </message>
    <message>
      <source>cannot read the size of %1</source>
      <translation>nie można odczytać rozmiaru pliku %1</translation>
    </message>
    <message>
      <source>cannot rename %1</source>
      <translation>nie można zmienić nazwy %1</translation>
    </message>
    <message>
      <source>cannot shorten %1</source>
      <translation>nie można skrócić pliku %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>nie można zapisać pliku %1</translation>
    </message>
    <message>
      <source>cannot write %1 to the disk</source>
      <translation>nie można zapisać pliku %1 na dysku</translation>
    </message>
    <message>
      <source>changed-words takes a number</source>
      <translation>changed-words przyjmuje liczbę</translation>
    </message>
    <message>
      <source>checksum mismatch</source>
      <translation>niezgodna suma kontrolna</translation>
    </message>
    <message>
      <source>damaged memo block %1 in %2</source>
      <translation>uszkodzony blok memo %1 w pliku %2</translation>
    </message>
    <message>
      <source>damaged memo header: %1</source>
      <translation>uszkodzony nagłówek memo: %1</translation>
    </message>
    <message>
      <source>depth and versions go up to 99</source>
      <translation>głębokość i liczba wersji mogą wynosić najwyżej 99</translation>
    </message>
    <message>
      <source>elements are recovered into an agent, a folder or a document</source>
      <translation>elementy przywraca się do agenta, folderu lub dokumentu</translation>
    </message>
    <message>
      <source>index file: %1</source>
      <translation>plik indeksu: %1</translation>
    </message>
    <message>
      <source>it cannot go there: its contents would be nested more than 30 levels deep</source>
      <translation>nie można go tam umieścić: jego zawartość byłaby zagnieżdżona na więcej niż 30 poziomach</translation>
    </message>
    <message>
      <source>memo block %1 outside %2</source>
      <translation>blok memo %1 poza plikiem %2</translation>
    </message>
    <message>
      <source>memo cut short in %1</source>
      <translation>ucięte memo w pliku %1</translation>
    </message>
    <message>
      <source>next takes asap, postpone, auto or a day count</source>
      <translation>next przyjmuje asap, postpone, auto lub liczbę dni</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>brak agenta %1</translation>
    </message>
    <message>
      <source>no agent to import into</source>
      <translation>brak agenta, do którego można importować</translation>
    </message>
    <message>
      <source>no black list entry %1</source>
      <translation>brak pozycji czarnej listy %1</translation>
    </message>
    <message>
      <source>no data folder %1</source>
      <translation>brak folderu danych %1</translation>
    </message>
    <message>
      <source>no element %1</source>
      <translation>brak elementu %1</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" among the agents</source>
      <translation>brak elementu %1: wśród agentów nie ma nic o nazwie „%2”</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" in %3</source>
      <translation>brak elementu %1: w %3 nie ma nic o nazwie „%2”</translation>
    </message>
    <message>
      <source>no element %1: nothing named "%2" there</source>
      <translation>brak elementu %1: nie ma tam nic o nazwie „%2”</translation>
    </message>
    <message>
      <source>no element can be added there: the tree goes at most 30 levels deep</source>
      <translation>nie można tam dodać elementu: drzewo ma najwyżej 30 poziomów</translation>
    </message>
    <message>
      <source>no element given</source>
      <translation>nie podano elementu</translation>
    </message>
    <message>
      <source>no folder is available for the data</source>
      <translation>brak dostępnego folderu na dane</translation>
    </message>
    <message>
      <source>no folder to export to</source>
      <translation>brak folderu docelowego eksportu</translation>
    </message>
    <message>
      <source>no local file</source>
      <translation>brak pliku lokalnego</translation>
    </message>
    <message>
      <source>no port to try</source>
      <translation>brak portu do wypróbowania</translation>
    </message>
    <message>
      <source>no record %1</source>
      <translation>brak rekordu %1</translation>
    </message>
    <message>
      <source>no version %1</source>
      <translation>brak wersji %1</translation>
    </message>
    <message>
      <source>no working folder in %1</source>
      <translation>brak folderu roboczego w %1</translation>
    </message>
    <message>
      <source>not a frequency: %1</source>
      <translation>nieprawidłowa częstotliwość: %1</translation>
    </message>
    <message>
      <source>not a memo file: %1</source>
      <translation>to nie jest plik memo: %1</translation>
    </message>
    <message>
      <source>not a table of this program</source>
      <translation>to nie jest tabela tego programu</translation>
    </message>
    <message>
      <source>not an address or network: %1</source>
      <translation>to nie jest adres ani sieć: %1</translation>
    </message>
    <message>
      <source>not an address to listen on: %1</source>
      <translation>nieprawidłowy adres do nasłuchiwania: %1</translation>
    </message>
    <message>
      <source>not an http, https, ftp or file address: %1</source>
      <translation>to nie jest adres http, https, ftp ani file: %1</translation>
    </message>
    <message>
      <source>not an index file</source>
      <translation>to nie jest plik indeksu</translation>
    </message>
    <message>
      <source>nothing is selected to export</source>
      <translation>nic nie zaznaczono do eksportu</translation>
    </message>
    <message>
      <source>only an address has a url</source>
      <translation>tylko adres ma url</translation>
    </message>
    <message>
      <source>only folders and addresses can be moved</source>
      <translation>można przenosić tylko foldery i adresy</translation>
    </message>
    <message>
      <source>record %1 is cut short</source>
      <translation>rekord %1 jest ucięty</translation>
    </message>
    <message>
      <source>record %1: bad deletion mark</source>
      <translation>rekord %1: nieprawidłowy znacznik usunięcia</translation>
    </message>
    <message>
      <source>record %1: field %2 is not a number</source>
      <translation>rekord %1: pole %2 nie jest liczbą</translation>
    </message>
    <message>
      <source>record %1: field %2: %3</source>
      <translation>rekord %1: pole %2: %3</translation>
    </message>
    <message>
      <source>record number out of range</source>
      <translation>numer rekordu poza zakresem</translation>
    </message>
    <message>
      <source>record size does not match the fields</source>
      <translation>rozmiar rekordu nie zgadza się z polami</translation>
    </message>
    <message>
      <source>short read</source>
      <translation>niepełny odczyt</translation>
    </message>
    <message>
      <source>some store files are missing in %1</source>
      <translation>brakuje niektórych plików magazynu w %1</translation>
    </message>
    <message>
      <source>table cut short: %1</source>
      <translation>ucięta tabela: %1</translation>
    </message>
    <message>
      <source>table in use by another opening: %1</source>
      <translation>tabela używana przez inne otwarcie: %1</translation>
    </message>
    <message>
      <source>table written by another opening: %1</source>
      <translation>tabela zapisana przez inne otwarcie: %1</translation>
    </message>
    <message>
      <source>tag %1 does not match record %2</source>
      <translation>tag %1 nie zgadza się z rekordem %2</translation>
    </message>
    <message>
      <source>tag %1 does not match the records</source>
      <translation>tag %1 nie zgadza się z rekordami</translation>
    </message>
    <message>
      <source>text too long to be stored</source>
      <translation>tekst jest za długi, aby go zapisać</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1</source>
      <translation>nie można zmienić nazwy agenta na %1</translation>
    </message>
    <message>
      <source>the archive</source>
      <translation>archiwum</translation>
    </message>
    <message>
      <source>the current record cannot be written</source>
      <translation>nie można zapisać bieżącego rekordu</translation>
    </message>
    <message>
      <source>the disk is full: %1</source>
      <translation>dysk jest pełny: %1</translation>
    </message>
    <message>
      <source>the new agent could not be opened</source>
      <translation>nie można otworzyć nowego agenta</translation>
    </message>
    <message>
      <source>the store cannot be changed now</source>
      <translation>magazynu nie można teraz zmienić</translation>
    </message>
    <message>
      <source>the store in %1 could not be repaired</source>
      <translation>nie można naprawić magazynu w %1</translation>
    </message>
    <message>
      <source>the store is not open</source>
      <translation>magazyn nie jest otwarty</translation>
    </message>
    <message>
      <source>the structure is rebuilt below a document</source>
      <translation>strukturę odtwarza się pod dokumentem</translation>
    </message>
    <message>
      <source>there is no open agent to add to</source>
      <translation>brak otwartego agenta, do którego można dodawać</translation>
    </message>
    <message>
      <source>too many tags</source>
      <translation>zbyt wiele tagów</translation>
    </message>
    <message>
      <source>too short for a table</source>
      <translation>za krótki jak na tabelę</translation>
    </message>
    <message>
      <source>trailing bytes</source>
      <translation>nadmiarowe bajty na końcu</translation>
    </message>
    <message>
      <source>truncated keys</source>
      <translation>ucięte klucze</translation>
    </message>
    <message>
      <source>truncated tag header</source>
      <translation>ucięty nagłówek tagu</translation>
    </message>
    <message>
      <source>unknown option %1</source>
      <translation>nieznana opcja %1</translation>
    </message>
    <message>
      <source>unknown version</source>
      <translation>nieznana wersja</translation>
    </message>
    <message>
      <source>unusable tag</source>
      <translation>tag nie nadaje się do użytku</translation>
    </message>
    <message>
      <source>never</source>
      <translation>nigdy</translation>
    </message>
    <message>
      <source>%1 is a file, not a folder</source>
      <translation>%1 jest plikiem, a nie folderem</translation>
    </message>
    <message>
      <source>%1: larger than %2 bytes once extracted</source>
      <translation>%1: po rozpakowaniu większy niż %2 bajtów</translation>
    </message>
    <message>
      <source>The folder %1 is not empty: export into a new or an empty folder</source>
      <translation>Folder %1 nie jest pusty: eksportuj do nowego lub pustego folderu</translation>
    </message>
    <message>
      <source>The store in %1 has the layout of an older version: it opens once it is converted.</source>
      <translation>Baza w %1 ma strukturę starszej wersji: otworzy się po przekształceniu.</translation>
    </message>
    <message>
      <source>a name or an address is given to one element at a time</source>
      <translation>nazwę lub adres nadaje się tylko jednemu elementowi naraz</translation>
    </message>
    <message>
      <source>the agent could not be renamed to %1: %2</source>
      <translation>nie można zmienić nazwy agenta na %1: %2</translation>
    </message>
  </context>
  <context>
    <name>Cli</name>
    <message>
      <source>%1 (already so, or a question about their contents got no answer: use --yes or --no)</source>
      <translation>%1 (już tak było albo pytanie o ich zawartość nie dostało odpowiedzi: użyj --yes lub --no)</translation>
    </message>
    <message>
      <source>%1 (see %2 --help)</source>
      <translation>%1 (zob. %2 --help)</translation>
    </message>
    <message>
      <source>%1 imported into element %2</source>
      <translation>zaimportowano do elementu %2: %1</translation>
    </message>
    <message>
      <source>%1 received</source>
      <translation>pobrano %1</translation>
    </message>
    <message numerus="yes">
      <source>%1: %n records</source>
      <translation>
        <numerusform>%1: %n rekord</numerusform>
        <numerusform>%1: %n rekordy</numerusform>
        <numerusform>%1: %n rekordów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n attached files</source>
      <translation>
        <numerusform>%n plik załączony</numerusform>
        <numerusform>%n pliki załączone</numerusform>
        <numerusform>%n plików załączonych</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n documents</source>
      <translation>
        <numerusform>%n dokument</numerusform>
        <numerusform>%n dokumenty</numerusform>
        <numerusform>%n dokumentów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements</source>
      <translation>
        <numerusform>%n element</numerusform>
        <numerusform>%n elementy</numerusform>
        <numerusform>%n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements deleted</source>
      <translation>
        <numerusform>usunięto %n element</numerusform>
        <numerusform>usunięto %n elementy</numerusform>
        <numerusform>usunięto %n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked read</source>
      <translation>
        <numerusform>oznaczono %n element jako przeczytany</numerusform>
        <numerusform>oznaczono %n elementy jako przeczytane</numerusform>
        <numerusform>oznaczono %n elementów jako przeczytane</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked unread</source>
      <translation>
        <numerusform>oznaczono %n element jako nieprzeczytany</numerusform>
        <numerusform>oznaczono %n elementy jako nieprzeczytane</numerusform>
        <numerusform>oznaczono %n elementów jako nieprzeczytane</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements refreshed</source>
      <translation>
        <numerusform>odświeżono %n element</numerusform>
        <numerusform>odświeżono %n elementy</numerusform>
        <numerusform>odświeżono %n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements switched</source>
      <translation>
        <numerusform>przełączono %n element</numerusform>
        <numerusform>przełączono %n elementy</numerusform>
        <numerusform>przełączono %n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n files</source>
      <translation>
        <numerusform>%n plik</numerusform>
        <numerusform>%n pliki</numerusform>
        <numerusform>%n plików</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>pominięto %n nieprawidłowy element</numerusform>
        <numerusform>pominięto %n nieprawidłowe elementy</numerusform>
        <numerusform>pominięto %n nieprawidłowych elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n moved</source>
      <translation>
        <numerusform>przeniesiono %n dokument</numerusform>
        <numerusform>przeniesiono %n dokumenty</numerusform>
        <numerusform>przeniesiono %n dokumentów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n recovered</source>
      <translation>
        <numerusform>przywrócono %n element</numerusform>
        <numerusform>przywrócono %n elementy</numerusform>
        <numerusform>przywrócono %n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n tags</source>
      <translation>
        <numerusform>%n tag</numerusform>
        <numerusform>%n tagi</numerusform>
        <numerusform>%n tagów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>(%n marked deleted)</source>
      <translation>
        <numerusform>(%n oznaczony jako usunięty)</numerusform>
        <numerusform>(%n oznaczone jako usunięte)</numerusform>
        <numerusform>(%n oznaczonych jako usunięte)</numerusform>
      </translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as cancel; --yes or --no answer it)</source>
      <translation>(brak terminala, by odpowiedzieć: przyjęto „anuluj”; odpowiedz przez --yes lub --no)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as no; --yes or --no answer it)</source>
      <translation>(brak terminala, by odpowiedzieć: przyjęto „nie”; odpowiedz przez --yes lub --no)</translation>
    </message>
    <message>
      <source>(no terminal to answer: taken as yes; --yes or --no answer it)</source>
      <translation>(brak terminala, by odpowiedzieć: przyjęto „tak”; odpowiedz przez --yes lub --no)</translation>
    </message>
    <message>
      <source>--date takes YYYY-MM-DD or a day count</source>
      <translation>--date przyjmuje YYYY-MM-DD lub liczbę dni</translation>
    </message>
    <message>
      <source>--in takes pages, notes, titles or addresses, not %1</source>
      <translation>--in przyjmuje pages, notes, titles lub addresses, a nie %1</translation>
    </message>
    <message>
      <source>--scope %1 needs the elements (ID...)</source>
      <translation>--scope %1 wymaga podania elementów (ID...)</translation>
    </message>
    <message>
      <source>--scope takes all, open, elements or sites</source>
      <translation>--scope przyjmuje all, open, elements lub sites</translation>
    </message>
    <message>
      <source>A (automatic), B (manual) or a code such as d01d01</source>
      <translation>A (automatycznie), B (ręcznie) lub kod, np. d01d01</translation>
    </message>
    <message>
      <source>A new agent, with its own folders</source>
      <translation>Nowy agent z własnymi folderami</translation>
    </message>
    <message>
      <source>A stored document with what is new since an older version marked,
or two files with --files OLD NEW (- : standard input)</source>
      <translation>Zapisany dokument z wyróżnionymi nowościami względem starszej wersji
albo dwa pliki: --files OLD NEW (- : standardowe wejście)</translation>
    </message>
    <message>
      <source>Add a folder ("A/B" makes B inside A)</source>
      <translation>Dodaj folder ("A/B" tworzy B wewnątrz A)</translation>
    </message>
    <message>
      <source>Add an address (or a whole site with --depth)</source>
      <translation>Dodaj adres (lub całą witrynę z --depth)</translation>
    </message>
    <message>
      <source>Add an archive's elements to the store, under a new folder</source>
      <translation>Dodaj elementy archiwum do magazynu, w nowym folderze</translation>
    </message>
    <message>
      <source>Add favourites: a folder of .url files, or a bookmarks file a browser exported (HTML)</source>
      <translation>Dodaj ulubione: folder plików .url lub plik zakładek wyeksportowany z przeglądarki (HTML)</translation>
    </message>
    <message>
      <source>Add the addresses of a file (- : standard input), one a line</source>
      <translation>Dodaj adresy z pliku (- : standardowe wejście), po jednym w wierszu</translation>
    </message>
    <message>
      <source>Added switched off</source>
      <translation>Dodaj jako nieaktywny</translation>
    </message>
    <message>
      <source>Addresses to listen on (default %1, %2)</source>
      <translation>Adresy do nasłuchiwania (domyślnie %1, %2)</translation>
    </message>
    <message>
      <source>After the repair, store in %1</source>
      <translation>Po naprawie: magazyn w %1</translation>
    </message>
    <message>
      <source>Agent %1 created as element %2</source>
      <translation>Utworzono agenta %1 jako element %2</translation>
    </message>
    <message>
      <source>Agent %1 renamed to %2</source>
      <translation>Zmieniono nazwę agenta %1 na %2</translation>
    </message>
    <message>
      <source>Also delete the attached files it covers</source>
      <translation>Usuń również pliki załączone, które obejmuje</translation>
    </message>
    <message>
      <source>Also the attached files</source>
      <translation>Również pliki załączone</translation>
    </message>
    <message>
      <source>Also the downloaded files (else only the elements' settings)</source>
      <translation>Również pobrane pliki (inaczej tylko ustawienia elementów)</translation>
    </message>
    <message>
      <source>Also the previous versions of the files</source>
      <translation>Również poprzednie wersje plików</translation>
    </message>
    <message>
      <source>An element ID is its number or its path of names ("Agent/Folder/Page").
Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.
The data folder is --data DIR, else $QUILLOP_DATA, else the program's data
location. --yes and --no answer the questions a command may ask; without
them a question is asked on the terminal, or gets the answer that changes
nothing. Exit status: 0 done, 1 problems found or nothing done, 2 bad input.
"quillop-cli COMMAND --help" tells more of each command.</source>
      <translation>ID elementu to jego numer albo ścieżka nazw ("Agent/Folder/Strona").
Częstotliwości: A (automatycznie), B (ręcznie) lub kod okresowy, np. d01d01.
Folder danych to --data DIR, inaczej $QUILLOP_DATA, inaczej miejsce danych
programu. --yes i --no odpowiadają na pytania, które może zadać polecenie;
bez nich pytanie pada w terminalu albo dostaje odpowiedź, która nic nie zmienia.
Kod wyjścia: 0 wykonano, 1 problemy lub nic nie zrobiono, 2 błędne dane.
"quillop-cli POLECENIE --help" mówi więcej o każdym poleceniu.</translation>
    </message>
    <message>
      <source>An element of the agent that takes them (default: the first agent)</source>
      <translation>Element agenta, który je przyjmie (domyślnie: pierwszy agent)</translation>
    </message>
    <message>
      <source>An http, https, ftp or file address</source>
      <translation>Adres http, https, ftp lub file</translation>
    </message>
    <message>
      <source>Answer no to every question</source>
      <translation>Odpowiedz „nie” na każde pytanie</translation>
    </message>
    <message>
      <source>Answer yes to every question</source>
      <translation>Odpowiedz „tak” na każde pytanie</translation>
    </message>
    <message>
      <source>Bring deleted elements back, each alone, under an element</source>
      <translation>Przywróć usunięte elementy, każdy osobno, pod wskazany element</translation>
    </message>
    <message>
      <source>Check elements again at the next check</source>
      <translation>Sprawdź elementy ponownie przy następnym sprawdzaniu</translation>
    </message>
    <message>
      <source>Check every table, memo and index of the store, and repair what is found:
indexes are built again, damaged records are left out</source>
      <translation>Sprawdź każdą tabelę, plik memo i indeks magazynu i napraw wykryte błędy:
indeksy są budowane od nowa, uszkodzone rekordy są pomijane</translation>
    </message>
    <message>
      <source>Client networks answered besides this machine (default %1)</source>
      <translation>Sieci klientów obsługiwane oprócz tego komputera (domyślnie %1)</translation>
    </message>
    <message>
      <source>Close an agent (its elements wait)</source>
      <translation>Zamknij agenta (jego elementy czekają)</translation>
    </message>
    <message>
      <source>Compare the pages' code exactly (case counts; tags and references as written)</source>
      <translation>Porównuj dokładnie kod stron (wielkość liter się liczy; tagi i odwołania tak, jak zapisano)</translation>
    </message>
    <message>
      <source>Compare two files instead</source>
      <translation>Porównaj zamiast tego dwa pliki</translation>
    </message>
    <message>
      <source>Compression: 1 fastest, 2 normal, 3 maximum (default)</source>
      <translation>Kompresja: 1 najszybsza, 2 normalna, 3 maksymalna (domyślnie)</translation>
    </message>
    <message>
      <source>Count each word once per element (presence only)</source>
      <translation>Licz każde słowo raz na element (tylko obecność)</translation>
    </message>
    <message>
      <source>Create the store (tables, indexes, first agent)</source>
      <translation>Utwórz magazyn (tabele, indeksy, pierwszy agent)</translation>
    </message>
    <message>
      <source>Cut the archive into volumes of this size (MB, default 2048)</source>
      <translation>Podziel archiwum na woluminy tej wielkości (MB, domyślnie 2048)</translation>
    </message>
    <message>
      <source>DAMAGED</source>
      <translation>USZKODZONA</translation>
    </message>
    <message>
      <source>Delete elements (asks about their contents)</source>
      <translation>Usuń elementy (z pytaniem o ich zawartość)</translation>
    </message>
    <message>
      <source>Delete entries</source>
      <translation>Usuń pozycje</translation>
    </message>
    <message>
      <source>Delete this version (the later ones are renumbered)</source>
      <translation>Usuń tę wersję (późniejsze dostają nowe numery)</translation>
    </message>
    <message>
      <source>Display program version information and exit</source>
      <translation>Wyświetl informacje o wersji programu i zakończ</translation>
    </message>
    <message>
      <source>Do not store images</source>
      <translation>Nie zapisuj obrazów</translation>
    </message>
    <message>
      <source>Documents before their attached files</source>
      <translation>Dokumenty przed ich plikami załączonymi</translation>
    </message>
    <message>
      <source>Download what needs checking, until nothing is left:
  check, check --due  the elements due now, in every open agent
  check --all         every active element of the open agents, attached files
                      included, due or not
  check ID...         these elements now, and what their analysis finds
                      (the sub-documents and files of a site)
Pages are analysed as they come, so a site is captured to its depth.</source>
      <translation>Pobierz to, co wymaga sprawdzenia, aż nic nie zostanie:
  check, check --due  elementy, których termin minął, w każdym otwartym agencie
  check --all         każdy aktywny element otwartych agentów, łącznie z plikami
                      załączonymi, niezależnie od terminu
  check ID...         te elementy od razu oraz to, co znajdzie ich analiza
                      (dokumenty podrzędne i pliki witryny)
Strony są analizowane na bieżąco: witryna jest przechwytywana na całą głębokość.</translation>
    </message>
    <message>
      <source>Earlier versions kept</source>
      <translation>Liczba zachowywanych wcześniejszych wersji</translation>
    </message>
    <message>
      <source>Elements to check now</source>
      <translation>Elementy do sprawdzenia od razu</translation>
    </message>
    <message>
      <source>Entry numbers (as listed)</source>
      <translation>Numery pozycji (jak na liście)</translation>
    </message>
    <message>
      <source>Env</source>
      <translation>Zmienna środowiskowa</translation>
    </message>
    <message>
      <source>Every byte counts</source>
      <translation>Liczy się każdy bajt</translation>
    </message>
    <message>
      <source>Every field of an element</source>
      <translation>Wszystkie pola elementu</translation>
    </message>
    <message>
      <source>Everything, due or not</source>
      <translation>Wszystko, niezależnie od terminu</translation>
    </message>
    <message>
      <source>Excludes</source>
      <translation>Wyklucza</translation>
    </message>
    <message>
      <source>File names of at most 31 characters</source>
      <translation>Nazwy plików o długości najwyżej 31 znaków</translation>
    </message>
    <message>
      <source>Follow links only to these domains</source>
      <translation>Śledź linki tylko do tych domen</translation>
    </message>
    <message>
      <source>Follow links this many levels deep (0: the page alone)</source>
      <translation>Śledź linki na tyle poziomów w głąb (0: tylko sama strona)</translation>
    </message>
    <message>
      <source>Follow only addresses matching these masks</source>
      <translation>Śledź tylko adresy pasujące do tych masek</translation>
    </message>
    <message>
      <source>INT</source>
      <translation>LICZBA</translation>
    </message>
    <message>
      <source>Import agents of the older program from the folder of their .frx files</source>
      <translation>Importuj agenty starszego programu z folderu ich plików .frx</translation>
    </message>
    <message>
      <source>Its name</source>
      <translation>Jego nazwa</translation>
    </message>
    <message>
      <source>Its name (else made from the address, then its title)</source>
      <translation>Jego nazwa (inaczej utworzona z adresu, a potem z tytułu)</translation>
    </message>
    <message>
      <source>Its new agent, folder or page</source>
      <translation>Jego nowy agent, folder lub strona</translation>
    </message>
    <message>
      <source>Its new name</source>
      <translation>Jego nowa nazwa</translation>
    </message>
    <message>
      <source>Keep the pages as stored (links not rewritten)</source>
      <translation>Zachowaj strony w zapisanej postaci (bez przepisywania linków)</translation>
    </message>
    <message>
      <source>Keep the user names and passwords of addresses</source>
      <translation>Zachowaj nazwy użytkowników i hasła adresów</translation>
    </message>
    <message>
      <source>Leave out files larger than this (KB)</source>
      <translation>Pomiń pliki większe niż ta wartość (kB)</translation>
    </message>
    <message>
      <source>Levels of contents with --scope elements (default 99)</source>
      <translation>Poziomy zawartości przy --scope elements (domyślnie 99)</translation>
    </message>
    <message>
      <source>List, create, rename, open or close agents</source>
      <translation>Wyświetl, utwórz, otwórz lub zamknij agenty albo zmień ich nazwy</translation>
    </message>
    <message>
      <source>Mark documents not read</source>
      <translation>Oznacz dokumenty jako nieprzeczytane</translation>
    </message>
    <message>
      <source>Mark documents read</source>
      <translation>Oznacz dokumenty jako przeczytane</translation>
    </message>
    <message>
      <source>Move an element (and what it holds) into another</source>
      <translation>Przenieś element (wraz z zawartością) do innego</translation>
    </message>
    <message>
      <source>Move the documents of a page's site below it, in folders that follow their addresses</source>
      <translation>Przenieś dokumenty witryny strony pod tę stronę, do folderów zgodnych z ich adresami</translation>
    </message>
    <message>
      <source>Needs</source>
      <translation>Wymaga</translation>
    </message>
    <message>
      <source>Never capture addresses beginning so</source>
      <translation>Nigdy nie przechwytuj adresów zaczynających się w ten sposób</translation>
    </message>
    <message>
      <source>Never follow addresses matching these masks</source>
      <translation>Nigdy nie śledź adresów pasujących do tych masek</translation>
    </message>
    <message>
      <source>Never follow links to these domains</source>
      <translation>Nigdy nie śledź linków do tych domen</translation>
    </message>
    <message>
      <source>Never go to the network: what is not stored is not available</source>
      <translation>Nigdy nie łącz się z siecią: to, czego nie zapisano, jest niedostępne</translation>
    </message>
    <message>
      <source>No %1 listing the exported addresses</source>
      <translation>Bez pliku %1 z listą eksportowanych adresów</translation>
    </message>
    <message>
      <source>Note: every agent opens at start-up unless %1 is set in %2.</source>
      <translation>Uwaga: każdy agent otwiera się przy uruchomieniu, chyba że w %2 ustawiono %1.</translation>
    </message>
    <message>
      <source>Numbers and one date do not count</source>
      <translation>Liczby i jedna data nie mają znaczenia</translation>
    </message>
    <message>
      <source>OPTIONS</source>
      <translation>OPCJE</translation>
    </message>
    <message>
      <source>One line per request on standard error (always on a terminal)</source>
      <translation>Jeden wiersz na żądanie na standardowym wyjściu błędów (zawsze w terminalu)</translation>
    </message>
    <message>
      <source>Only HTML and text documents</source>
      <translation>Tylko dokumenty HTML i tekstowe</translation>
    </message>
    <message>
      <source>Only documents modified at least D days ago</source>
      <translation>Tylko dokumenty zmienione co najmniej D dni temu</translation>
    </message>
    <message>
      <source>Only documents modified at most D days ago</source>
      <translation>Tylko dokumenty zmienione najwyżej D dni temu</translation>
    </message>
    <message>
      <source>Only documents that have no earlier version</source>
      <translation>Tylko dokumenty bez wcześniejszej wersji</translation>
    </message>
    <message>
      <source>Only tell what the archive holds</source>
      <translation>Tylko pokaż zawartość archiwum</translation>
    </message>
    <message>
      <source>Only the files of documents no longer online</source>
      <translation>Tylko pliki dokumentów niedostępnych już online</translation>
    </message>
    <message>
      <source>Only the text counts (the default)</source>
      <translation>Liczy się tylko tekst (domyślnie)</translation>
    </message>
    <message>
      <source>Only these agents of the archive (their codes, see --list)</source>
      <translation>Tylko te agenty archiwum (ich kody, zob. --list)</translation>
    </message>
    <message>
      <source>Only urgent elements (new ones, and those asked for as soon as possible)</source>
      <translation>Tylko pilne elementy (nowe oraz te do pobrania jak najszybciej)</translation>
    </message>
    <message>
      <source>Only what lies below this element</source>
      <translation>Tylko to, co leży pod tym elementem</translation>
    </message>
    <message>
      <source>Open an agent (its elements are checked)</source>
      <translation>Otwórz agenta (jego elementy są sprawdzane)</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opcje</translation>
    </message>
    <message>
      <source>Pack the store: empty the recycle bin, remove duplicate, unused and lost files,
repair the tree and copy the tables afresh (the indexes are built at the next start)</source>
      <translation>Skompaktuj magazyn: opróżnij kosz, usuń zduplikowane, nieużywane i zagubione pliki,
napraw drzewo i przepisz tabele (indeksy powstaną przy następnym uruchomieniu)</translation>
    </message>
    <message>
      <source>Password of the %1 proxy: </source>
      <translation>Hasło serwera proxy %1: </translation>
    </message>
    <message>
      <source>Positionals</source>
      <translation>Argumenty pozycyjne</translation>
    </message>
    <message>
      <source>Print this help message and exit</source>
      <translation>Wyświetl tę pomoc i zakończ</translation>
    </message>
    <message>
      <source>Quillop captures web sites and watches them change.</source>
      <translation>Quillop przechwytuje witryny internetowe i śledzi ich zmiany.</translation>
    </message>
    <message>
      <source>REQUIRED</source>
      <translation>WYMAGANY</translation>
    </message>
    <message>
      <source>Rename an agent (its own folders follow)</source>
      <translation>Zmień nazwę agenta (wraz z jego folderami)</translation>
    </message>
    <message>
      <source>Rename an element (an agent with its own folders)</source>
      <translation>Zmień nazwę elementu (agenta wraz z jego folderami)</translation>
    </message>
    <message>
      <source>Repairing: damaged records are left out, the indexes built again</source>
      <translation>Naprawa: uszkodzone rekordy są pomijane, indeksy budowane od nowa</translation>
    </message>
    <message>
      <source>Repairing: the indexes are built again</source>
      <translation>Naprawa: indeksy są budowane od nowa</translation>
    </message>
    <message>
      <source>Replace the store's black list by the archive's</source>
      <translation>Zastąp czarną listę magazynu czarną listą archiwum</translation>
    </message>
    <message>
      <source>SUBCOMMAND</source>
      <translation>POLECENIE</translation>
    </message>
    <message>
      <source>SUBCOMMANDS</source>
      <translation>POLECENIA</translation>
    </message>
    <message>
      <source>Search the stored documents, notes, names and addresses for words:
  word     counted when present      +word  must be present
  -word    must not be present       "a b"  a phrase
  ?        any one character         *     at the start or end of a word: it may
                                           begin or end inside a longer word
Results are ranked by occurrences: the element's number, its count and its
address, then a line per word. Exit status 1 when nothing was found.</source>
      <translation>Szukaj słów w zapisanych dokumentach, notatkach, nazwach i adresach:
  słowo    liczone, gdy jest   +słowo  musi wystąpić
  -słowo   nie może wystąpić   "a b"   fraza
  ?        dowolny jeden znak  *       na początku lub końcu słowa: może ono
                                       być początkiem lub końcem dłuższego słowa
Wyniki są sortowane według liczby wystąpień: numer elementu, liczba i adres,
a pod nimi wiersz na każde słowo. Kod wyjścia 1, gdy nic nie znaleziono.</translation>
    </message>
    <message>
      <source>Serve pages without their changes highlighted</source>
      <translation>Udostępniaj strony bez wyróżniania zmian</translation>
    </message>
    <message>
      <source>Serve the store to browsers as an HTTP proxy until Ctrl+C</source>
      <translation>Udostępniaj magazyn przeglądarkom jako serwer proxy HTTP aż do Ctrl+C</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1 (offline); Ctrl+C ends.</source>
      <translation>Magazyn jest udostępniany jako serwer proxy HTTP pod adresem %1 (offline); Ctrl+C kończy.</translation>
    </message>
    <message>
      <source>Serving the store as an HTTP proxy on %1; Ctrl+C ends.</source>
      <translation>Magazyn jest udostępniany jako serwer proxy HTTP pod adresem %1; Ctrl+C kończy.</translation>
    </message>
    <message>
      <source>Store in %1</source>
      <translation>Magazyn w %1</translation>
    </message>
    <message>
      <source>Store ready in %1</source>
      <translation>Magazyn gotowy w %1</translation>
    </message>
    <message>
      <source>Store scripts</source>
      <translation>Zapisuj skrypty</translation>
    </message>
    <message>
      <source>Store sounds</source>
      <translation>Zapisuj dźwięki</translation>
    </message>
    <message>
      <source>Store the images of its pages</source>
      <translation>Zapisuj obrazy jego stron</translation>
    </message>
    <message>
      <source>Store the password of the http (proxy), ftp or socks proxy in the keyring
(read from the terminal, or from standard input; empty removes it)</source>
      <translation>Zapisz hasło serwera proxy http (proxy), ftp lub socks w bazie kluczy
(czytane z terminala lub ze standardowego wejścia; puste hasło je usuwa)</translation>
    </message>
    <message>
      <source>Store videos</source>
      <translation>Zapisuj filmy</translation>
    </message>
    <message>
      <source>Subcommands</source>
      <translation>Polecenia</translation>
    </message>
    <message>
      <source>Switch elements (and their contents) on or off</source>
      <translation>Aktywuj lub dezaktywuj elementy (wraz z ich zawartością)</translation>
    </message>
    <message>
      <source>Switch entries off</source>
      <translation>Dezaktywuj pozycje</translation>
    </message>
    <message>
      <source>Switch entries on</source>
      <translation>Aktywuj pozycje</translation>
    </message>
    <message>
      <source>TEXT</source>
      <translation>TEKST</translation>
    </message>
    <message>
      <source>The address under which a browser reads an element through serve</source>
      <translation>Adres, pod którym przeglądarka odczytuje element przez serve</translation>
    </message>
    <message>
      <source>The agent</source>
      <translation>Agent</translation>
    </message>
    <message>
      <source>The agent or folder it goes into (else the first open agent)</source>
      <translation>Agent lub folder, do którego trafi (inaczej pierwszy otwarty agent)</translation>
    </message>
    <message>
      <source>The agents to import (default: those not imported yet)</source>
      <translation>Agenty do zaimportowania (domyślnie: te jeszcze niezaimportowane)</translation>
    </message>
    <message>
      <source>The agents, with their state and folder</source>
      <translation>Agenty wraz z ich stanem i folderem</translation>
    </message>
    <message>
      <source>The alarms list</source>
      <translation>Lista alarmów</translation>
    </message>
    <message>
      <source>The archive (default: %1 in %2)</source>
      <translation>Archiwum (domyślnie: %1 w %2)</translation>
    </message>
    <message>
      <source>The archive (its first volume)</source>
      <translation>Archiwum (jego pierwszy wolumin)</translation>
    </message>
    <message>
      <source>The beginning of the addresses</source>
      <translation>Początek adresów</translation>
    </message>
    <message>
      <source>The black list: addresses never captured</source>
      <translation>Czarna lista: adresy, które nigdy nie są przechwytywane</translation>
    </message>
    <message>
      <source>The data folder of the store</source>
      <translation>Folder danych magazynu</translation>
    </message>
    <message>
      <source>The day whose date texts are passed over (YYYY-MM-DD)</source>
      <translation>Dzień, którego zapisy daty są pomijane (YYYY-MM-DD)</translation>
    </message>
    <message>
      <source>The deleted elements' numbers (trash list)</source>
      <translation>Numery usuniętych elementów (zob. trash list)</translation>
    </message>
    <message>
      <source>The deleted elements, by agent</source>
      <translation>Usunięte elementy według agentów</translation>
    </message>
    <message>
      <source>The document</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>The documents or folders</source>
      <translation>Dokumenty lub foldery</translation>
    </message>
    <message>
      <source>The element</source>
      <translation>Element</translation>
    </message>
    <message>
      <source>The elements</source>
      <translation>Elementy</translation>
    </message>
    <message>
      <source>The elements (with everything below them)</source>
      <translation>Elementy (wraz z wszystkim, co pod nimi)</translation>
    </message>
    <message>
      <source>The elements of --scope elements or sites</source>
      <translation>Elementy dla --scope elements lub sites</translation>
    </message>
    <message>
      <source>The entries (O active, N off, - covered by a shorter one)</source>
      <translation>Pozycje (O aktywna, N nieaktywna, - objęta przez krótszą)</translation>
    </message>
    <message>
      <source>The first port tried (then the next four); default %1 or %2</source>
      <translation>Pierwszy próbowany port (potem cztery kolejne); domyślnie %1 lub %2</translation>
    </message>
    <message>
      <source>The folder or the bookmarks file</source>
      <translation>Folder lub plik zakładek</translation>
    </message>
    <message>
      <source>The folder that holds the .frx files and the agents' folders</source>
      <translation>Folder z plikami .frx i folderami agentów</translation>
    </message>
    <message>
      <source>The folder to write to (created when missing)</source>
      <translation>Folder docelowy (tworzony, jeśli nie istnieje)</translation>
    </message>
    <message>
      <source>The folder's name, or a path ending with it</source>
      <translation>Nazwa folderu lub kończąca się nią ścieżka</translation>
    </message>
    <message>
      <source>The newer file (- : standard input)</source>
      <translation>Nowszy plik (- : standardowe wejście)</translation>
    </message>
    <message>
      <source>The next unread document after an element</source>
      <translation>Następny nieprzeczytany dokument po elemencie</translation>
    </message>
    <message>
      <source>The older file (- : standard input)</source>
      <translation>Starszy plik (- : standardowe wejście)</translation>
    </message>
    <message>
      <source>The older version (else the one before)</source>
      <translation>Starsza wersja (inaczej poprzednia)</translation>
    </message>
    <message>
      <source>The page</source>
      <translation>Strona</translation>
    </message>
    <message>
      <source>The password is in the keyring.</source>
      <translation>Hasło jest w bazie kluczy.</translation>
    </message>
    <message>
      <source>The password was removed from the keyring.</source>
      <translation>Hasło usunięto z bazy kluczy.</translation>
    </message>
    <message>
      <source>The recycle bin: deleted elements, until packing</source>
      <translation>Kosz: usunięte elementy, do czasu kompaktowania</translation>
    </message>
    <message>
      <source>The stored versions of a document, or delete one</source>
      <translation>Zapisane wersje dokumentu lub usunięcie jednej z nich</translation>
    </message>
    <message>
      <source>The tree, in display order</source>
      <translation>Drzewo w kolejności wyświetlania</translation>
    </message>
    <message>
      <source>The version shown (1: the current one)</source>
      <translation>Pokazywana wersja (1: bieżąca)</translation>
    </message>
    <message>
      <source>The words</source>
      <translation>Słowa</translation>
    </message>
    <message>
      <source>Their content type (else from NEW's extension)</source>
      <translation>Ich typ zawartości (inaczej według rozszerzenia NEW)</translation>
    </message>
    <message>
      <source>Transfers at once (else the settings' number)</source>
      <translation>Liczba jednoczesnych pobierań (inaczej wartość z ustawień)</translation>
    </message>
    <message>
      <source>UINT</source>
      <translation>LICZBA_NAT</translation>
    </message>
    <message>
      <source>Usage</source>
      <translation>Użycie</translation>
    </message>
    <message>
      <source>What is due (the default)</source>
      <translation>To, czego termin minął (domyślnie)</translation>
    </message>
    <message>
      <source>What is searched (default: all): pages, notes, titles, addresses</source>
      <translation>Gdzie szukać (domyślnie: wszędzie): pages, notes, titles, addresses</translation>
    </message>
    <message>
      <source>Where its files go (else Agents/NAME in the data folder)</source>
      <translation>Gdzie trafią jego pliki (inaczej Agents/NAME w folderze danych)</translation>
    </message>
    <message>
      <source>Where the agents' files go (default: the data folder's Agents)</source>
      <translation>Gdzie trafią pliki agentów (domyślnie: Agents w folderze danych)</translation>
    </message>
    <message>
      <source>Where the new folder goes (default: the first agent)</source>
      <translation>Gdzie trafi nowy folder (domyślnie: pierwszy agent)</translation>
    </message>
    <message>
      <source>Where the path starts (else the agents, then the first open agent)</source>
      <translation>Gdzie zaczyna się ścieżka (inaczej wśród agentów, potem w pierwszym otwartym agencie)</translation>
    </message>
    <message>
      <source>Where they go: an agent, a folder or a document</source>
      <translation>Dokąd trafią: agent, folder lub dokument</translation>
    </message>
    <message>
      <source>Where to start (else the top of the tree)</source>
      <translation>Skąd zacząć (inaczej od początku drzewa)</translation>
    </message>
    <message>
      <source>Whether NEW is %1, %2 or %3 to OLD</source>
      <translation>Czy NEW względem OLD to %1, %2 czy %3</translation>
    </message>
    <message>
      <source>With --depth: follow links to every server (else only the address's own site)</source>
      <translation>Z --depth: śledź linki do wszystkich serwerów (inaczej tylko w witrynie adresu)</translation>
    </message>
    <message>
      <source>Write documents (and everything below them) as plain files to read anywhere</source>
      <translation>Zapisz dokumenty (wraz z wszystkim, co pod nimi) jako zwykłe pliki do czytania wszędzie</translation>
    </message>
    <message>
      <source>Write the store, or elements with their contents, into an archive (.qlz)</source>
      <translation>Zapisz magazyn lub elementy wraz z zawartością do archiwum (.qlz)</translation>
    </message>
    <message>
      <source>Write to FILE instead of standard output</source>
      <translation>Zapisz do FILE zamiast na standardowe wyjście</translation>
    </message>
    <message>
      <source>add takes an address, or --from FILE</source>
      <translation>add przyjmuje adres albo --from FILE</translation>
    </message>
    <message>
      <source>agent records without their agent file: %1</source>
      <translation>rekordy agentów bez pliku agenta: %1</translation>
    </message>
    <message>
      <source>all: every agent (default); open: the open agents; elements: the elements
named and their contents to --depth; sites: the sites of the elements named</source>
      <translation>all: wszystkie agenty (domyślnie); open: otwarte agenty; elements: wskazane
elementy i ich zawartość do --depth; sites: witryny wskazanych elementów</translation>
    </message>
    <message>
      <source>attached files: %1</source>
      <translation>pliki załączone: %1</translation>
    </message>
    <message>
      <source>black list</source>
      <translation>czarna lista</translation>
    </message>
    <message>
      <source>black list kept</source>
      <translation>czarna lista zachowana</translation>
    </message>
    <message>
      <source>black list replaced</source>
      <translation>czarna lista zastąpiona</translation>
    </message>
    <message>
      <source>cannot read %1</source>
      <translation>nie można odczytać pliku %1</translation>
    </message>
    <message>
      <source>cannot write %1</source>
      <translation>nie można zapisać pliku %1</translation>
    </message>
    <message>
      <source>diff takes a document, or --files OLD NEW</source>
      <translation>diff przyjmuje dokument albo --files OLD NEW</translation>
    </message>
    <message>
      <source>documents: %1</source>
      <translation>dokumenty: %1</translation>
    </message>
    <message>
      <source>duplicate attached files: %1</source>
      <translation>zduplikowane pliki załączone: %1</translation>
    </message>
    <message>
      <source>element %1 is in a closed agent (agent open NAME)</source>
      <translation>element %1 jest w zamkniętym agencie (agent open NAME)</translation>
    </message>
    <message>
      <source>element %1 is not in the recycle bin</source>
      <translation>elementu %1 nie ma w koszu</translation>
    </message>
    <message>
      <source>element %1 is switched off (activate it first)</source>
      <translation>element %1 jest nieaktywny (najpierw go aktywuj)</translation>
    </message>
    <message>
      <source>elements are named only with --scope elements or sites</source>
      <translation>elementy wskazuje się tylko z --scope elements lub sites</translation>
    </message>
    <message>
      <source>elements moved up to an existing parent: %1</source>
      <translation>elementy przeniesione wyżej, do istniejącego elementu nadrzędnego: %1</translation>
    </message>
    <message>
      <source>error</source>
      <translation>błąd</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>przerwano</translation>
    </message>
    <message>
      <source>interrupted, ending the transfers</source>
      <translation>przerwano, kończenie pobierań</translation>
    </message>
    <message>
      <source>interrupted; no archive written</source>
      <translation>przerwano; nie zapisano archiwum</translation>
    </message>
    <message>
      <source>lost files: %1</source>
      <translation>zagubione pliki: %1</translation>
    </message>
    <message>
      <source>modified</source>
      <translation>zmieniony</translation>
    </message>
    <message>
      <source>name the elements to export, or give --all</source>
      <translation>wskaż elementy do eksportu albo podaj --all</translation>
    </message>
    <message>
      <source>nearly identical (only mark-up changed)</source>
      <translation>prawie identyczny (zmieniły się tylko znaczniki)</translation>
    </message>
    <message>
      <source>nearly identical (only numbers, dates or mark-up changed)</source>
      <translation>prawie identyczny (zmieniły się tylko liczby, daty lub znaczniki)</translation>
    </message>
    <message>
      <source>new</source>
      <translation>nowy</translation>
    </message>
    <message>
      <source>no agent %1</source>
      <translation>brak agenta %1</translation>
    </message>
    <message>
      <source>no agent to import in %1</source>
      <translation>brak agentów do zaimportowania w %1</translation>
    </message>
    <message>
      <source>no command given (see quillop-cli --help)</source>
      <translation>nie podano polecenia (zob. quillop-cli --help)</translation>
    </message>
    <message>
      <source>no keyring answered: the password was not stored (without a keyring it can stay in %1, in the clear)</source>
      <translation>żadna baza kluczy nie odpowiedziała: hasła nie zapisano (bez bazy kluczy może ono pozostać w %1 jawnym tekstem)</translation>
    </message>
    <message>
      <source>no keyring here: the password was not stored</source>
      <translation>brak tu bazy kluczy: hasła nie zapisano</translation>
    </message>
    <message>
      <source>no password given</source>
      <translation>nie podano hasła</translation>
    </message>
    <message>
      <source>no store in %1 (create one with quillop-cli init, or give --data)</source>
      <translation>brak magazynu w %1 (utwórz go poleceniem quillop-cli init lub podaj --data)</translation>
    </message>
    <message>
      <source>no stored page to read for element %1</source>
      <translation>brak zapisanej strony do odczytania dla elementu %1</translation>
    </message>
    <message>
      <source>no version %1 stored</source>
      <translation>brak zapisanej wersji %1</translation>
    </message>
    <message>
      <source>not KEY=VALUE: %1</source>
      <translation>to nie jest KEY=VALUE: %1</translation>
    </message>
    <message>
      <source>nothing was deleted</source>
      <translation>nic nie usunięto</translation>
    </message>
    <message>
      <source>nothing was marked read</source>
      <translation>nic nie oznaczono jako przeczytane</translation>
    </message>
    <message>
      <source>nothing was marked unread</source>
      <translation>nic nie oznaczono jako nieprzeczytane</translation>
    </message>
    <message>
      <source>nothing was refreshed</source>
      <translation>nic nie odświeżono</translation>
    </message>
    <message>
      <source>nothing was switched</source>
      <translation>nic nie przełączono</translation>
    </message>
    <message>
      <source>only one file can be standard input</source>
      <translation>tylko jeden plik może być standardowym wejściem</translation>
    </message>
    <message>
      <source>problem: %1</source>
      <translation>problem: %1</translation>
    </message>
    <message>
      <source>proxy, ftp or socks</source>
      <translation>proxy, ftp lub socks</translation>
    </message>
    <message>
      <source>records kept: %1</source>
      <translation>zachowane rekordy: %1</translation>
    </message>
    <message>
      <source>repaired: %1</source>
      <translation>naprawiono: %1</translation>
    </message>
    <message numerus="yes">
      <source>tag %1: %n keys</source>
      <translation>
        <numerusform>tag %1: %n klucz</numerusform>
        <numerusform>tag %1: %n klucze</numerusform>
        <numerusform>tag %1: %n kluczy</numerusform>
      </translation>
    </message>
    <message>
      <source>the query has no word to search for</source>
      <translation>zapytanie nie zawiera słowa do wyszukania</translation>
    </message>
    <message>
      <source>the work stopped: %1</source>
      <translation>praca została przerwana: %1</translation>
    </message>
    <message>
      <source>this element has no address to open</source>
      <translation>ten element nie ma adresu do otwarcia</translation>
    </message>
    <message>
      <source>transfers: %1 running, %2 done, %3 waiting  |  analysis: %4 waiting, %5 reading  |  %6 pages/s  %7 %8  %9</source>
      <translation>pobierania: %1 w toku, %2 gotowe, %3 w kolejce  |  analiza: %4 w kolejce, %5 w toku  |  %6 stron/s  %7 %8  %9</translation>
    </message>
    <message>
      <source>unchanged</source>
      <translation>bez zmian</translation>
    </message>
    <message>
      <source>unused attached files: %1 (moved to their page's agent: %2)</source>
      <translation>nieużywane pliki załączone: %1 (przeniesione do agenta ich strony: %2)</translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>Pominięto %n plik: większy niż limit dokumentu lub miejsce na dysku</numerusform>
        <numerusform>Pominięto %n pliki: większe niż limit dokumentu lub miejsce na dysku</numerusform>
        <numerusform>Pominięto %n plików: większych niż limit dokumentu lub miejsce na dysku</numerusform>
      </translation>
    </message>
    <message>
      <source>Only the elements' settings, without any file</source>
      <translation>Tylko ustawienia elementów, bez żadnych plików</translation>
    </message>
    <message>
      <source>The whole store, with its black list, its files, attached files and previous versions: a backup</source>
      <translation>Cała baza, z czarną listą, plikami, plikami dołączonymi i poprzednimi wersjami: kopia zapasowa</translation>
    </message>
    <message>
      <source>the store should be packed (quillop-cli pack)</source>
      <translation>bazę należy skompaktować (quillop-cli pack)</translation>
    </message>
    <message numerus="yes">
      <source>%n elements changed</source>
      <translation>
        <numerusform>Zmieniono %n element</numerusform>
        <numerusform>Zmieniono %n elementy</numerusform>
        <numerusform>Zmieniono %n elementów</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n adres lokalny zaimportowano jako nieaktywny: aktywuj go, aby znów go sprawdzać</numerusform>
        <numerusform>%n adresy lokalne zaimportowano jako nieaktywne: aktywuj je, aby znów je sprawdzać</numerusform>
        <numerusform>%n adresów lokalnych zaimportowano jako nieaktywne: aktywuj je, aby znów je sprawdzać</numerusform>
      </translation>
    </message>
    <message>
      <source>Also everything below the elements (their names and addresses excepted)</source>
      <translation>Także wszystko poniżej elementów (bez ich nazw i adresów)</translation>
    </message>
    <message>
      <source>Change the options of elements</source>
      <translation>Zmień opcje elementów</translation>
    </message>
    <message>
      <source>The attached files of a stored page, with their state</source>
      <translation>Pliki dołączone zapisanej strony, z ich stanem</translation>
    </message>
    <message>
      <source>The elements, then their options: name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
and the flags (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</source>
      <translation>Elementy, a potem ich opcje: name, url, frequency, depth, versions, active, notes,
alarm-search, changed-words, next, include-domains, exclude-domains, include-masks, exclude-masks,
oraz flagi (alarm-always, alarm-once, alarm-if-error, scripts, download-images...)</translation>
    </message>
    <message>
      <source>The frames and links of a stored page (its attached files: files ID)</source>
      <translation>Ramki i odnośniki zapisanej strony (jej pliki dołączone: files ID)</translation>
    </message>
    <message>
      <source>name the elements to change</source>
      <translation>podaj elementy do zmiany</translation>
    </message>
    <message>
      <source>no KEY=VALUE to set</source>
      <translation>brak KLUCZ=WARTOŚĆ do ustawienia</translation>
    </message>
    <message>
      <source>next: %1</source>
      <translation>następne: %1</translation>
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
      <translation>  Nadrzędny  </translation>
    </message>
    <message>
      <source>&amp;Connection</source>
      <translation>Połąc&amp;zenie</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>&amp;Edycja</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Plik</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>Pomo&amp;c</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Widok</translation>
    </message>
    <message>
      <source>&amp;Window</source>
      <translation>&amp;Okno</translation>
    </message>
    <message>
      <source>About...</source>
      <translation>O programie...</translation>
    </message>
    <message>
      <source>Activate</source>
      <translation>Aktywuj</translation>
    </message>
    <message>
      <source>Add to black list...</source>
      <translation>Dodaj do czarnej listy...</translation>
    </message>
    <message>
      <source>Alarms</source>
      <translation>Alarmy</translation>
    </message>
    <message>
      <source>Assistant</source>
      <translation>Asystent</translation>
    </message>
    <message>
      <source>Attached files</source>
      <translation>Pliki załączone</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Wstecz</translation>
    </message>
    <message>
      <source>Backup and restore...</source>
      <translation>Kopia zapasowa i przywracanie...</translation>
    </message>
    <message>
      <source>Black list</source>
      <translation>Czarna lista</translation>
    </message>
    <message>
      <source>Bright</source>
      <translation>Jasny</translation>
    </message>
    <message>
      <source>Capture new site...</source>
      <translation>Przechwyć nową witrynę...</translation>
    </message>
    <message>
      <source>Cascade</source>
      <translation>Kaskadowo</translation>
    </message>
    <message>
      <source>Change Quillop's look</source>
      <translation>Zmień wygląd programu Quillop</translation>
    </message>
    <message>
      <source>Choose connection...</source>
      <translation>Wybierz połączenie...</translation>
    </message>
    <message>
      <source>Close agent</source>
      <translation>Zamknij agenta</translation>
    </message>
    <message>
      <source>Close all agents</source>
      <translation>Zamknij wszystkie agenty</translation>
    </message>
    <message>
      <source>Close the view</source>
      <translation>Zamknij widok</translation>
    </message>
    <message>
      <source>Collapse tree structure</source>
      <translation>Zwiń drzewo</translation>
    </message>
    <message>
      <source>Colored</source>
      <translation>Kolorowy</translation>
    </message>
    <message>
      <source>Commands of the selection</source>
      <translation>Polecenia zaznaczenia</translation>
    </message>
    <message>
      <source>Content view</source>
      <translation>Widok zawartości</translation>
    </message>
    <message>
      <source>Copy</source>
      <translation>Kopiuj</translation>
    </message>
    <message>
      <source>Copy URL to clipboard</source>
      <translation>Kopiuj URL do schowka</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Usuń</translation>
    </message>
    <message>
      <source>Document view</source>
      <translation>Widok dokumentu</translation>
    </message>
    <message>
      <source>Don't start new downloads</source>
      <translation>Nie rozpoczynaj nowych pobierań</translation>
    </message>
    <message>
      <source>Download on opening</source>
      <translation>Pobieraj przy otwieraniu</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Pobieranie</translation>
    </message>
    <message>
      <source>Edit notes...</source>
      <translation>Edytuj notatki...</translation>
    </message>
    <message>
      <source>Emphasized</source>
      <translation>Wyrazisty</translation>
    </message>
    <message>
      <source>Enlarge left part</source>
      <translation>Powiększ lewą część</translation>
    </message>
    <message>
      <source>Enlarge right part</source>
      <translation>Powiększ prawą część</translation>
    </message>
    <message>
      <source>Enlarge/Reduce</source>
      <translation>Powiększ/zmniejsz</translation>
    </message>
    <message>
      <source>Enlarge/reduce</source>
      <translation>Powiększ/zmniejsz</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Zakończ</translation>
    </message>
    <message>
      <source>Expand tree structure</source>
      <translation>Rozwiń drzewo</translation>
    </message>
    <message>
      <source>Expert mode</source>
      <translation>Tryb eksperta</translation>
    </message>
    <message>
      <source>Export...</source>
      <translation>Eksportuj...</translation>
    </message>
    <message>
      <source>Full screen</source>
      <translation>Pełny ekran</translation>
    </message>
    <message>
      <source>Grouped properties...</source>
      <translation>Właściwości grupowe...</translation>
    </message>
    <message>
      <source>Hang up now</source>
      <translation>Rozłącz teraz</translation>
    </message>
    <message>
      <source>Hang up once finished</source>
      <translation>Rozłącz po zakończeniu</translation>
    </message>
    <message>
      <source>Help index</source>
      <translation>Indeks pomocy</translation>
    </message>
    <message>
      <source>Help summary</source>
      <translation>Spis treści pomocy</translation>
    </message>
    <message>
      <source>Highlighting mode</source>
      <translation>Tryb wyróżniania</translation>
    </message>
    <message>
      <source>Import IE's favorites...</source>
      <translation>Importuj ulubione IE...</translation>
    </message>
    <message>
      <source>Import from Ferrix/Nettrapper...</source>
      <translation>Importuj z Ferrix/Nettrapper...</translation>
    </message>
    <message>
      <source>Information view</source>
      <translation>Widok informacji</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Język</translation>
    </message>
    <message>
      <source>Management</source>
      <translation>Zarządzanie</translation>
    </message>
    <message>
      <source>Mark as</source>
      <translation>Oznacz jako</translation>
    </message>
    <message>
      <source>Maximise the view</source>
      <translation>Maksymalizuj widok</translation>
    </message>
    <message>
      <source>Minded</source>
      <translation>Stonowany</translation>
    </message>
    <message>
      <source>Modern</source>
      <translation>Nowoczesny</translation>
    </message>
    <message>
      <source>Navigation</source>
      <translation>Nawigacja</translation>
    </message>
    <message>
      <source>New address...</source>
      <translation>Nowy adres...</translation>
    </message>
    <message>
      <source>New agent...</source>
      <translation>Nowy agent...</translation>
    </message>
    <message>
      <source>New folder</source>
      <translation>Nowy folder</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Dalej</translation>
    </message>
    <message>
      <source>Next address never read</source>
      <translation>Następny nigdy nieczytany adres</translation>
    </message>
    <message>
      <source>Next element</source>
      <translation>Następny element</translation>
    </message>
    <message>
      <source>Next unread address</source>
      <translation>Następny nieprzeczytany adres</translation>
    </message>
    <message>
      <source>Not read</source>
      <translation>Nieprzeczytane</translation>
    </message>
    <message>
      <source>Open agent...</source>
      <translation>Otwórz agenta...</translation>
    </message>
    <message>
      <source>Open all agents</source>
      <translation>Otwórz wszystkie agenty</translation>
    </message>
    <message>
      <source>Open in associated program</source>
      <translation>Otwórz w skojarzonym programie</translation>
    </message>
    <message>
      <source>Packing...</source>
      <translation>Kompaktowanie...</translation>
    </message>
    <message>
      <source>Preferences...</source>
      <translation>Preferencje...</translation>
    </message>
    <message>
      <source>Previous element</source>
      <translation>Poprzedni element</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Drukuj</translation>
    </message>
    <message>
      <source>Print page layout...</source>
      <translation>Układ strony wydruku...</translation>
    </message>
    <message>
      <source>Print preview</source>
      <translation>Podgląd wydruku</translation>
    </message>
    <message>
      <source>Print...</source>
      <translation>Drukuj...</translation>
    </message>
    <message>
      <source>Progression</source>
      <translation>Postęp</translation>
    </message>
    <message>
      <source>Properties...</source>
      <translation>Właściwości...</translation>
    </message>
    <message>
      <source>Read</source>
      <translation>Przeczytane</translation>
    </message>
    <message>
      <source>Rebuild server structure...</source>
      <translation>Odtwórz strukturę serwera...</translation>
    </message>
    <message>
      <source>Recycle bin</source>
      <translation>Kosz</translation>
    </message>
    <message>
      <source>Refresh</source>
      <translation>Odśwież</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Zmień nazwę</translation>
    </message>
    <message>
      <source>Save as...</source>
      <translation>Zapisz jako...</translation>
    </message>
    <message>
      <source>Search in help</source>
      <translation>Szukaj w pomocy</translation>
    </message>
    <message>
      <source>Search...</source>
      <translation>Szukaj...</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Zaznacz wszystko</translation>
    </message>
    <message>
      <source>Slideshow...</source>
      <translation>Pokaz slajdów...</translation>
    </message>
    <message>
      <source>Source</source>
      <translation>Źródło</translation>
    </message>
    <message>
      <source>Start downloading</source>
      <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
      <source>Stay ready to download</source>
      <translation>Pozostań gotowy do pobierania</translation>
    </message>
    <message>
      <source>Stripes</source>
      <translation>Paski</translation>
    </message>
    <message>
      <source>Switch between the tree and the view</source>
      <translation>Przełącz między drzewem a widokiem</translation>
    </message>
    <message>
      <source>Text on right</source>
      <translation>Tekst z prawej</translation>
    </message>
    <message>
      <source>Text under</source>
      <translation>Tekst pod spodem</translation>
    </message>
    <message>
      <source>Tile horizontally</source>
      <translation>Sąsiadująco poziomo</translation>
    </message>
    <message>
      <source>Tile vertically</source>
      <translation>Sąsiadująco pionowo</translation>
    </message>
    <message>
      <source>Tool bars</source>
      <translation>Paski narzędzi</translation>
    </message>
    <message>
      <source>URL</source>
      <translation>URL</translation>
    </message>
    <message>
      <source>Versions</source>
      <translation>Wersje</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Okna</translation>
    </message>
    <message>
      <source>Without text</source>
      <translation>Bez tekstu</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::AddToBlackListDialog</name>
    <message>
      <source>Add a partial address in black list</source>
      <translation>Dodaj adres częściowy do czarnej listy</translation>
    </message>
    <message>
      <source>Delete attached files</source>
      <translation>Usuń pliki załączone</translation>
    </message>
    <message>
      <source>Indicate the beginning of the addresses to be excluded</source>
      <translation>Wskaż początek adresów do wykluczenia</translation>
    </message>
    <message>
      <source>No new document or attached file corresponding to the criteria will be created in the future, unless you voluntarily click on a link.</source>
      <translation>W przyszłości nie zostanie utworzony żaden nowy dokument ani plik załączony spełniający kryteria, chyba że celowo klikniesz link.</translation>
    </message>
    <message>
      <source>Ok</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Quillop will ignore these addresses when capturing</source>
      <translation>Quillop będzie ignorował te adresy podczas przechwytywania</translation>
    </message>
    <message>
      <source>See list...</source>
      <translation>Pokaż listę...</translation>
    </message>
    <message>
      <source>The documents included are the images, style sheets, Javascript files, flash etc...</source>
      <translation>Objęte dokumenty to obrazy, arkusze stylów, pliki JavaScript, flash itp...</translation>
    </message>
    <message>
      <source>The selection</source>
      <translation>Zaznaczenie</translation>
    </message>
    <message>
      <source>This server</source>
      <translation>Ten serwer</translation>
    </message>
    <message>
      <source>This site</source>
      <translation>Ta witryna</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::BlackListWindow</name>
    <message>
      <source>Black list</source>
      <translation>Czarna lista</translation>
    </message>
    <message>
      <source>Delete selected addresses</source>
      <translation>Usuń zaznaczone adresy</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::DownloadsWindow</name>
    <message>
      <source>Attached last</source>
      <translation>Załączone na końcu</translation>
    </message>
    <message>
      <source>Do not download / abort</source>
      <translation>Nie pobieraj / przerwij</translation>
    </message>
    <message>
      <source>Downloads</source>
      <translation>Pobieranie</translation>
    </message>
    <message>
      <source>Main documents (those of the tree view)
are downloaded first</source>
      <translation>Dokumenty główne (te z widoku drzewa)
są pobierane jako pierwsze</translation>
    </message>
    <message>
      <source>Only documents to download "As soon as possible" are updated</source>
      <translation>Aktualizowane są tylko dokumenty do pobrania „Jak najszybciej”</translation>
    </message>
    <message>
      <source>Only urgent</source>
      <translation>Tylko pilne</translation>
    </message>
    <message>
      <source>Remaining time</source>
      <translation>Pozostały czas</translation>
    </message>
    <message>
      <source>Running</source>
      <translation>W toku</translation>
    </message>
    <message>
      <source>Speed</source>
      <translation>Prędkość</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>Łącznie</translation>
    </message>
    <message>
      <source>simultaneous files </source>
      <translation>jednoczesnych plików </translation>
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
      <translation>Wszystkie agenty są otwarte.</translation>
    </message>
    <message>
      <source>Html files (*.htm *.html *.shtml);;Text files (*.txt *.doc);;Image files (*.gif *.jpg *.jpeg *.png);;All types (*)</source>
      <translation>Pliki HTML (*.htm *.html *.shtml);;Pliki tekstowe (*.txt *.doc);;Pliki obrazów (*.gif *.jpg *.jpeg *.png);;Wszystkie typy (*)</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notatki</translation>
    </message>
    <message>
      <source>Open agent</source>
      <translation>Otwórz agenta</translation>
    </message>
    <message>
      <source>The file could not be written: %1</source>
      <translation>Nie można zapisać pliku: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::application::SourceWindow</name>
    <message>
      <source>Find in the source</source>
      <translation>Znajdź w źródle</translation>
    </message>
    <message>
      <source>Find next</source>
      <translation>Znajdź następny</translation>
    </message>
    <message>
      <source>Only the first %1 MB of the file are shown.</source>
      <translation>Pokazano tylko pierwsze %1 MB pliku.</translation>
    </message>
    <message>
      <source>Source: %1</source>
      <translation>Źródło: %1</translation>
    </message>
    <message>
      <source>The stored file cannot be read: %1</source>
      <translation>Nie można odczytać zapisanego pliku: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeFeature</name>
    <message>
      <source>Bookmarks (*.html *.htm);;Internet shortcuts (*.url)</source>
      <translation>Zakładki (*.html *.htm);;Skróty internetowe (*.url)</translation>
    </message>
    <message>
      <source>Import favorites</source>
      <translation>Importuj ulubione</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ConfirmDialog</name>
    <message>
      <source>Ask for confirmation</source>
      <translation>Prośba o potwierdzenie</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Anuluj</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Tak</translation>
    </message>
  </context>
  <context>
    <name>quillop::ui::ProgressWindow</name>
    <message>
      <source>Stop</source>
      <translation>Zatrzymaj</translation>
    </message>
    <message>
      <source>Time left: %1</source>
      <translation>Pozostały czas: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::UpkeepFeature</name>
    <message numerus="yes">
      <source>%n documents moved</source>
      <translation>
        <numerusform>Przeniesiono %n dokument</numerusform>
        <numerusform>Przeniesiono %n dokumenty</numerusform>
        <numerusform>Przeniesiono %n dokumentów</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::AttachedView</name>
    <message>
      <source>Attached files</source>
      <translation>Pliki załączone</translation>
    </message>
    <message>
      <source>Beginning with</source>
      <translation>Zaczynające się od</translation>
    </message>
    <message>
      <source>Miniatures</source>
      <translation>Miniatury</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ContentView</name>
    <message>
      <source>All content</source>
      <translation>Cała zawartość</translation>
    </message>
    <message>
      <source>All the elements contained in all the sub-directories
of the selected element will be shown</source>
      <translation>Zostaną pokazane wszystkie elementy zawarte we wszystkich podfolderach
zaznaczonego elementu</translation>
    </message>
    <message>
      <source>Allow to see, or not to see, the folders in the list</source>
      <translation>Pozwala pokazać lub ukryć foldery na liście</translation>
    </message>
    <message>
      <source>Content</source>
      <translation>Zawartość</translation>
    </message>
    <message>
      <source>Hide folders</source>
      <translation>Ukryj foldery</translation>
    </message>
    <message>
      <source>If this box is checked, the window's content does not change,
even if you double click an element or if you select another one from the tree structure</source>
      <translation>Jeśli to pole jest zaznaczone, zawartość okna się nie zmienia,
nawet po dwukrotnym kliknięciu elementu lub zaznaczeniu innego w drzewie</translation>
    </message>
    <message>
      <source>Lock</source>
      <translation>Zablokuj</translation>
    </message>
    <message>
      <source>Same level</source>
      <translation>Ten sam poziom</translation>
    </message>
    <message>
      <source>Tree structure</source>
      <translation>Drzewo</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::DocumentView</name>
    <message>
      <source>Back</source>
      <translation>Wstecz</translation>
    </message>
    <message>
      <source>Browse freely</source>
      <translation>Swobodne przeglądanie</translation>
    </message>
    <message>
      <source>Browse the live web in this view, to log in to a site before capturing it</source>
      <translation>Przeglądaj internet na żywo w tym widoku, aby zalogować się do witryny przed jej przechwyceniem</translation>
    </message>
    <message>
      <source>Document</source>
      <translation>Dokument</translation>
    </message>
    <message>
      <source>Enlarge characters</source>
      <translation>Powiększ znaki</translation>
    </message>
    <message>
      <source>Enlarge characters
Only works if they have not a fixed size</source>
      <translation>Powiększ znaki
Działa tylko, jeśli nie mają stałego rozmiaru</translation>
    </message>
    <message>
      <source>Enlarge the whole page</source>
      <translation>Powiększ całą stronę</translation>
    </message>
    <message>
      <source>Follow clicks</source>
      <translation>Podążaj za kliknięciami</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Znaleziono</translation>
    </message>
    <message>
      <source>Highlight anything new in the page</source>
      <translation>Wyróżniaj nowości na stronie</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Dalej</translation>
    </message>
    <message>
      <source>Next occurrence in the page</source>
      <translation>Następne wystąpienie na stronie</translation>
    </message>
    <message>
      <source>Not found</source>
      <translation>Nie znaleziono</translation>
    </message>
    <message>
      <source>Not opened: %1</source>
      <translation>Nie otwarto: %1</translation>
    </message>
    <message>
      <source>Previous occurrence in the page</source>
      <translation>Poprzednie wystąpienie na stronie</translation>
    </message>
    <message>
      <source>Reduce characters</source>
      <translation>Zmniejsz znaki</translation>
    </message>
    <message>
      <source>Reduce characters
Only works if they have not a fixed size</source>
      <translation>Zmniejsz znaki
Działa tylko, jeśli nie mają stałego rozmiaru</translation>
    </message>
    <message>
      <source>Reduce the whole page</source>
      <translation>Zmniejsz całą stronę</translation>
    </message>
    <message>
      <source>Refresh display</source>
      <translation>Odśwież widok</translation>
    </message>
    <message>
      <source>Reset scale to 100%</source>
      <translation>Przywróć skalę 100%</translation>
    </message>
    <message>
      <source>Search in the page</source>
      <translation>Szukaj na stronie</translation>
    </message>
    <message>
      <source>When this button is pressed and Quillop is connected,
it remembers the last clicked link and displays it as soon as it is downloaded
(unless you click the background of the page)</source>
      <translation>Gdy ten przycisk jest wciśnięty, a Quillop jest połączony,
zapamiętuje ostatnio kliknięty link i wyświetla go zaraz po pobraniu
(chyba że klikniesz tło strony)</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::HomeView</name>
    <message>
      <source>Quillop Home</source>
      <translation>Strona główna Quillop</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ImageView</name>
    <message>
      <source>Image view</source>
      <translation>Widok obrazu</translation>
    </message>
    <message>
      <source>Maximum size</source>
      <translation>Maksymalny rozmiar</translation>
    </message>
    <message>
      <source>Real size</source>
      <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
      <source>Real size if enough room available</source>
      <translation>Rzeczywisty rozmiar, jeśli jest dość miejsca</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Powiększ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Pomniejsz</translation>
    </message>
  </context>
  <context>
    <name>quillop::viewing::ViewingFeature</name>
    <message>
      <source>Could not print: %1</source>
      <translation>Nie można wydrukować: %1</translation>
    </message>
    <message>
      <source>Printed.</source>
      <translation>Wydrukowano.</translation>
    </message>
    <message>
      <source>Printed: %1</source>
      <translation>Wydrukowano: %1</translation>
    </message>
    <message>
      <source>Printing...</source>
      <translation>Drukowanie...</translation>
    </message>
    <message>
      <source>The page could not be printed.</source>
      <translation>Nie można wydrukować strony.</translation>
    </message>
  </context>
</TS>
