<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Quillop</name>
    <message>
        <source>@DBIndexation</source>
        <translation>Indexing...</translation>
    </message>
    <message>
        <source>@DBIndexationMsg</source>
        <translation>Indexes allow data to be accessed faster</translation>
    </message>
    <message>
        <source>@DBVerification</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>@DBVerification2</source>
        <translation>After update or accidental abort</translation>
    </message>
    <message>
        <source>@DossierFtp</source>
        <translation>FTP folder</translation>
    </message>
    <message>
        <source>@FromIECache</source>
        <translation>Found in the browser's cache</translation>
    </message>
    <message>
        <source>@NotDownloaded</source>
        <translation>Not downloaded</translation>
    </message>
    <message>
        <source>@Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>@ProtocolError</source>
        <translation>Protocol error</translation>
    </message>
    <message>
        <source>@NotRespondingTemp</source>
        <translation>Server temporarily inaccessible</translation>
    </message>
    <message>
        <source>@NotResponding</source>
        <translation>Server not responding</translation>
    </message>
    <message>
        <source>@PartialTransmission</source>
        <translation>Partial transmission</translation>
    </message>
    <message>
        <source>@TimeOut</source>
        <translation>Time out</translation>
    </message>
    <message>
        <source>@Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>@RelocationToSameAddress</source>
        <translation>Relocation to the same address</translation>
    </message>
    <message>
        <source>@RelocationToFtp</source>
        <translation>Relocation to ftp</translation>
    </message>
    <message>
        <source>@TooRelocations</source>
        <translation>Too many relocations </translation>
    </message>
    <message>
        <source>@FileInUse</source>
        <translation>Can't access the file while in use</translation>
    </message>
    <message>
        <source>@100</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>@101</source>
        <translation>Switching protocols</translation>
    </message>
    <message>
        <source>@150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>@200</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>@201</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>@202</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>@203</source>
        <translation>Non-Authoritative information</translation>
    </message>
    <message>
        <source>@204</source>
        <translation>No content</translation>
    </message>
    <message>
        <source>@205</source>
        <translation>Reset content</translation>
    </message>
    <message>
        <source>@206</source>
        <translation>Loaded in several times</translation>
    </message>
    <message>
        <source>@211</source>
        <translation>System status</translation>
    </message>
    <message>
        <source>@212</source>
        <translation>Directory status</translation>
    </message>
    <message>
        <source>@213</source>
        <translation>File status</translation>
    </message>
    <message>
        <source>@214</source>
        <translation>Help message</translation>
    </message>
    <message>
        <source>@220</source>
        <translation>Service ready for new user</translation>
    </message>
    <message>
        <source>@221</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>@225</source>
        <translation>Data connection open</translation>
    </message>
    <message>
        <source>@226</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>@227</source>
        <translation>Entering Passive Mode</translation>
    </message>
    <message>
        <source>@230</source>
        <translation>User logged in</translation>
    </message>
    <message>
        <source>@250</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>@300</source>
        <translation>Multiple choices</translation>
    </message>
    <message>
        <source>@301</source>
        <translation>Moved permanently</translation>
    </message>
    <message>
        <source>@302</source>
        <translation>Moved temporarily</translation>
    </message>
    <message>
        <source>@303</source>
        <translation>See other</translation>
    </message>
    <message>
        <source>@304</source>
        <translation>Not modified</translation>
    </message>
    <message>
        <source>@305</source>
        <translation>Use proxy</translation>
    </message>
    <message>
        <source>@331</source>
        <translation>User name okay, need password</translation>
    </message>
    <message>
        <source>@332</source>
        <translation>Need account for login</translation>
    </message>
    <message>
        <source>@350</source>
        <translation>Requested file action pending further information</translation>
    </message>
    <message>
        <source>@400</source>
        <translation>Bad request</translation>
    </message>
    <message>
        <source>@401</source>
        <translation>Unauthorized : need login and password</translation>
    </message>
    <message>
        <source>@402</source>
        <translation>Payment required</translation>
    </message>
    <message>
        <source>@403</source>
        <translation>Access forbidden</translation>
    </message>
    <message>
        <source>@404</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>@405</source>
        <translation>Method not allowed</translation>
    </message>
    <message>
        <source>@406</source>
        <translation>Not acceptable</translation>
    </message>
    <message>
        <source>@407</source>
        <translation>Proxy authentication required</translation>
    </message>
    <message>
        <source>@408</source>
        <translation>Request timeout</translation>
    </message>
    <message>
        <source>@409</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>@410</source>
        <translation>Gone</translation>
    </message>
    <message>
        <source>@411</source>
        <translation>Length required</translation>
    </message>
    <message>
        <source>@412</source>
        <translation>Precondition failed</translation>
    </message>
    <message>
        <source>@413</source>
        <translation>Request entity too large</translation>
    </message>
    <message>
        <source>@414</source>
        <translation>Request-URI too long</translation>
    </message>
    <message>
        <source>@415</source>
        <translation>Unsupported media type</translation>
    </message>
    <message>
        <source>@416</source>
        <translation>Requested range not acceptable</translation>
    </message>
    <message>
        <source>@421</source>
        <translation>Service not available</translation>
    </message>
    <message>
        <source>@425</source>
        <translation>Can't open data connection.</translation>
    </message>
    <message>
        <source>@426</source>
        <translation>Connection closed; transfer aborted</translation>
    </message>
    <message>
        <source>@450</source>
        <translation>Requested file action not taken. File unavailable (e.g., file busy)</translation>
    </message>
    <message>
        <source>@451</source>
        <translation>Requested action aborted: local error in processing</translation>
    </message>
    <message>
        <source>@452</source>
        <translation>Requested action not taken. Insufficient storage space in system</translation>
    </message>
    <message>
        <source>@500</source>
        <translation>Internal server error</translation>
    </message>
    <message>
        <source>@501</source>
        <translation>Not implemented</translation>
    </message>
    <message>
        <source>@502</source>
        <translation>Bad gateway</translation>
    </message>
    <message>
        <source>@503</source>
        <translation>Service unavailable</translation>
    </message>
    <message>
        <source>@504</source>
        <translation>Gateway timeout</translation>
    </message>
    <message>
        <source>@505</source>
        <translation>HTTP version not supported</translation>
    </message>
    <message>
        <source>@508</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>@530</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>@550</source>
        <translation>Requested action not taken. File unavailable</translation>
    </message>
    <message>
        <source>@553</source>
        <translation>Requested action not taken. File name not allowed</translation>
    </message>
    <message>
        <source>@Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>@KB</source>
        <translation>kb</translation>
    </message>
    <message>
        <source>@MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>@Months</source>
        <translation>months</translation>
    </message>
    <message>
        <source>@Days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>@Hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>@Hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>@Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>@Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>@TimeFormat</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>@Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>@PeriodicEveryMinutes</source>
        <translation>Every %d minutes</translation>
    </message>
    <message>
        <source>@PeriodicEveryHours</source>
        <translation>Every %d hours</translation>
    </message>
    <message>
        <source>@PeriodicEveryDays</source>
        <translation>Every %d days</translation>
    </message>
    <message>
        <source>@PeriodicEveryMonths</source>
        <translation>Every %d months</translation>
    </message>
    <message>
        <source>@PeriodicAfterModifMinutes</source>
        <translation>%d minutes after modification, </translation>
    </message>
    <message>
        <source>@PeriodicAfterModifHours</source>
        <translation>%d hours after modification, </translation>
    </message>
    <message>
        <source>@PeriodicAfterModifDays</source>
        <translation>%d days after modification, </translation>
    </message>
    <message>
        <source>@PeriodicAfterModifMonths</source>
        <translation>%d months after modification, </translation>
    </message>
    <message>
        <source>@PeriodicThenEachMinutes</source>
        <translation>then each %d minutes</translation>
    </message>
    <message>
        <source>@PeriodicThenEachHours</source>
        <translation>then each %d hours</translation>
    </message>
    <message>
        <source>@PeriodicThenEachDays</source>
        <translation>then each %d days</translation>
    </message>
    <message>
        <source>@PeriodicThenEachMonths</source>
        <translation>then each %d months</translation>
    </message>
    <message>
        <source>@OnlyIfRead</source>
        <translation>Only if read</translation>
    </message>
    <message>
        <source>@OnlyIfPageChanged</source>
        <translation>Only if page modified</translation>
    </message>
    <message>
        <source>@AgentNonTrouve</source>
        <translation>Agent %s not found in the database</translation>
    </message>
    <message>
        <source>@FichierQlpManquant</source>
        <translation>The file %s.qlp is missing.
In order to access the agent with the same name please put it back in the same place.
The absence of this file will result in the agent information being erased
from the database during the next packing.</translation>
    </message>
    <message>
        <source>@FichierQlpManquantWithPath</source>
        <translation>... with the line</translation>
    </message>
    <message>
        <source>@AgentExisteDeja</source>
        <translation>The agent %s already exists</translation>
    </message>
    <message>
        <source>@tousagentsouverts</source>
        <translation>All existing agents are opened</translation>
    </message>
    <message>
        <source>@aTitle1</source>
        <translation>Open agents</translation>
    </message>
    <message>
        <source>@AgentSavedAt</source>
        <translation>Agent saved in %s</translation>
    </message>
    <message>
        <source>@DefaultAgentName</source>
        <translation>Pages and sites</translation>
    </message>
    <message>
        <source>@AskMainMemoDamaged</source>
        <translation>The memo file of the store (Main.smt) is damaged. Give the store a new, empty one?
The notes, messages and relocations of the elements, and the ends of addresses longer than 150 characters, will be lost; the damaged file is kept as Main.smt.damaged.</translation>
    </message>
    <message>
        <source>@MainMemoRebuilt</source>
        <translation>The memo file of the store was rebuilt: the texts of %s elements were lost.</translation>
    </message>
    <message>
        <source>@ImgRecreated</source>
        <translation>The attached files table was damaged and was made anew (the old files are kept with ".damaged" added): the attached files will be downloaded again.</translation>
    </message>
    <message>
        <source>@AgentFileRewritten</source>
        <translation>The agent file %s was damaged: it was written again from the store.</translation>
    </message>
    <message>
        <source>@HalfMadeRemoved</source>
        <translation>%s elements left half made by an interrupted run were removed.</translation>
    </message>
    <message>
        <source>@DiskFull</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>@DocumentTooLarge</source>
        <translation>Document larger than the largest size allowed (MaxDocumentMB)</translation>
    </message>
    <message>
        <source>@TransferTooLong</source>
        <translation>Transfer longer than the longest time allowed (MaxTransferSeconds)</translation>
    </message>
    <message>
        <source>@NearlyIdenticalCount</source>
        <translation>Nearly identical</translation>
    </message>
    <message>
        <source>@PasswordKeptInFile</source>
        <translation>No keyring answered: the proxy password stays in %s, in the clear. Store it in a keyring with quillop-cli set-password, or remove it from the file.</translation>
    </message>
    <message>
        <source>@PasswordsForSessionOnly</source>
        <translation>No keyring answered: passwords are kept for this session only and will have to be entered again next time.</translation>
    </message>
    <message>
        <source>@AlarmBalloonHintTitle</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>@AlarmBalloonHint</source>
        <translation>%1s has been modified
%2s</translation>
    </message>
    <message>
        <source>@PackAborted</source>
        <translation>The packing or checking of the database did not finish.
The files have been restored.</translation>
    </message>
    <message>
        <source>@AskImgIncomplete</source>
        <translation>Are you sure you want to recreate IMG.DBF and IMG.SMT,
the files of the attached files database? They will be recreated empty.
To ask Quillop to download all the attached files
of your documents, select all the agents, show the grouped properties
and check "Analyze selected pages".</translation>
    </message>
    <message>
        <source>@MissingDBFiles</source>
        <translation>Some database files are missing.
In order to restore the backups,
or to start with an empty database,
we suggest you read the help that is
to open, section "Save and Restore".</translation>
    </message>
    <message>
        <source>@AskToPack</source>
        <translation>You should compact your database. Do you agree?</translation>
    </message>
    <message>
        <source>@DesQuePossible</source>
        <translation>As soon as possible</translation>
    </message>
    <message>
        <source>@StoreInUse</source>
        <translation>The store in %s is in use by another Quillop program (process %s).</translation>
    </message>
    <message>
        <source>@Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>@NewFolder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>@AskDeleteAgent</source>
        <translation>Warning: this is an agent.
Do you want to delete all %d elements contained,
and their attached files?</translation>
    </message>
    <message>
        <source>@AskConfirmDeleteAgent</source>
        <translation>Are you sure that you want to delete the agent "%s"?</translation>
    </message>
    <message>
        <source>@AskDeleteAttached</source>
        <translation>Do you want to delete the attached file %s?</translation>
    </message>
    <message>
        <source>@AskDeleteAlsoContentForOne</source>
        <translation>You are about to delete %s.
Do you also want to delete the contents (%d elements)?</translation>
    </message>
    <message>
        <source>@AskDelete</source>
        <translation>Do you want to delete %s?</translation>
    </message>
    <message>
        <source>@AskDeleteAttachedFiles</source>
        <translation>Do you want to delete the %d attached files selected?</translation>
    </message>
    <message>
        <source>@AskDeleteAlsoContent</source>
        <translation>You are about to delete %d selected elements.
Do you also want to delete their contents (%d elements)? </translation>
    </message>
    <message>
        <source>@AskDeleteSelection</source>
        <translation>Do you want to delete the %d selected elements?</translation>
    </message>
    <message>
        <source>@NSelectedElements</source>
        <translation>the %d selected elements</translation>
    </message>
    <message>
        <source>@AskToActivate</source>
        <translation>You are about to activate %s.
Do you also want to activate their contents (%d elements)?</translation>
    </message>
    <message>
        <source>@AskToDeActivate</source>
        <translation>You are about to deactivate %s.
Do you also want to deactivate the contents (%d elements)?</translation>
    </message>
    <message>
        <source>@AskToRefresh</source>
        <translation>You are about to refresh %s.
Do you also want to refresh the contents (%d elements)?</translation>
    </message>
    <message>
        <source>@MarkRead</source>
        <translation>You are about to mark as %s %s.</translation>
    </message>
    <message>
        <source>@MarkReadSelection</source>
        <translation>You are about to mark as %s the %d selected elements.</translation>
    </message>
    <message>
        <source>@MarkReadAsk</source>
        <translation>Do you also want to mark as %s contents (%d elements)?</translation>
    </message>
    <message>
        <source>@Read</source>
        <translation>read</translation>
    </message>
    <message>
        <source>@NotRead</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>@ReadMany</source>
        <translation>read</translation>
    </message>
    <message>
        <source>@NotReadMany</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>@AlertNoMoreNotRead</source>
        <translation>No more unread documents</translation>
    </message>
    <message>
        <source>@AlertNoMoreNew</source>
        <translation>No more new documents</translation>
    </message>
    <message>
        <source>@QuestionOuvrirAgent</source>
        <translation>This document is in %s
Do you wish to open this agent
in order to see the document?</translation>
    </message>
    <message>
        <source>@Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>@Inactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>@CertificateRejected</source>
        <translation>The server's certificate was not accepted</translation>
    </message>
    <message>
        <source>@Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>@KBs</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>@LeadingDocs</source>
        <translation>Remaining files</translation>
    </message>
    <message>
        <source>@LeadingImgs</source>
        <translation>Remaining images</translation>
    </message>
    <message>
        <source>@Nouveaux</source>
        <translation>New</translation>
    </message>
    <message>
        <source>@Nouvelles</source>
        <translation>New</translation>
    </message>
    <message>
        <source>@Modifies</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>@Modifiees</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>@NonModifies</source>
        <translation>Unmodified</translation>
    </message>
    <message>
        <source>@NonModifiees</source>
        <translation>Unmodified</translation>
    </message>
    <message>
        <source>@Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>@Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>@Dialing</source>
        <translation>Dialing...</translation>
    </message>
    <message>
        <source>@NotConnected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>@NoEntry</source>
        <translation>No entry selected in directory</translation>
    </message>
    <message>
        <source>@HangedUp</source>
        <translation>Hung up</translation>
    </message>
    <message>
        <source>@LastConnection</source>
        <translation>Last connection:</translation>
    </message>
    <message>
        <source>@ConnectionOver</source>
        <translation>Connection is over</translation>
    </message>
    <message>
        <source>@LastConnectDuration</source>
        <translation>Duration of last connection: %d minutes</translation>
    </message>
    <message>
        <source>@Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>@InformationSent</source>
        <translation>Data sent</translation>
    </message>
    <message>
        <source>@Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>@NotModified</source>
        <translation>Document hasn't been modified</translation>
    </message>
    <message>
        <source>@ContinueDownloadFrom</source>
        <translation>Continue download from %s</translation>
    </message>
    <message>
        <source>@PerhapsModified</source>
        <translation>Document was maybe modified, downloading</translation>
    </message>
    <message>
        <source>@NotOnDisk</source>
        <translation>Document not yet downloaded, downloading</translation>
    </message>
    <message>
        <source>@PartiallyDownloaded</source>
        <translation>The document is already partially loaded, continue</translation>
    </message>
    <message>
        <source>@TooMuchRedir</source>
        <translation>Too many redirections, cancel download</translation>
    </message>
    <message>
        <source>@Incomplete</source>
        <translation>Incomplete download</translation>
    </message>
    <message>
        <source>@Different</source>
        <translation>Downloaded document is different from the old one</translation>
    </message>
    <message>
        <source>@NearlyIdentical</source>
        <translation>Dowloaded document is nearly identical to the old one</translation>
    </message>
    <message>
        <source>@Identical</source>
        <translation>Downloaded document is identical to the old one</translation>
    </message>
    <message>
        <source>@CannotWriteFile</source>
        <translation>The downloaded data cannot be written to %s: %s</translation>
    </message>
    <message>
        <source>@BadAddress</source>
        <translation>The address holds a line break or a NUL and is not requested</translation>
    </message>
    <message>
        <source>@NotAvailableOffLine</source>
        <translation>Not available offline</translation>
    </message>
    <message>
        <source>@CantFindFreePortForHtml</source>
        <translation>Quillop did not find a free port between %d and %d for its internal work.
The display of some HTML pages using Java could be incomplete.
Error message: %s</translation>
    </message>
    <message>
        <source>@PortOccupe</source>
        <translation>The port %d is in use.
Message : %s
Quillop can't reply to other applications there</translation>
    </message>
    <message>
        <source>@ColName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>@ColType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>@ColModified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>@ColToVerify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>@ColVerified</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>@ColSize</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>@ColURL</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>@ColState</source>
        <translation>State</translation>
    </message>
    <message>
        <source>@Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>@Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>@Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>@Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>@Once</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>@LastUsedBy</source>
        <translation>Last used by</translation>
    </message>
    <message>
        <source>@NDaysAgo</source>
        <translation>%s ago</translation>
    </message>
    <message>
        <source>@NDaysPrevious</source>
        <translation>Previous %s before</translation>
    </message>
    <message>
        <source>@DateIn</source>
        <translation>In %s</translation>
    </message>
    <message>
        <source>@ManualHintRefresh</source>
        <translation>The document is checked when you ask for "Refresh"</translation>
    </message>
    <message>
        <source>@Inactivated</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>@NotReadNoRefresh</source>
        <translation>No refreshment as long as not read</translation>
    </message>
    <message>
        <source>@More</source>
        <translation>more</translation>
    </message>
    <message>
        <source>@Less</source>
        <translation>less</translation>
    </message>
    <message>
        <source>@AgentNameCantChange</source>
        <translation>An agent name can't change while downloading,
stop them first.</translation>
    </message>
    <message>
        <source>@NouvelleAdresse</source>
        <translation>New address</translation>
    </message>
    <message>
        <source>@SaveAs</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>@SaveAsFilter</source>
        <translation>Html files|*.htm,*.html,*.shtml|Text files|*.txt,*.doc|Image files|*.gif,*.jpg,*.jpeg,*.png|All types|*.*</translation>
    </message>
    <message>
        <source>@AskOpenIncomplete</source>
        <translation>The element you intend to open is incomplete.
Do you wish to show the partially downloaded file ?</translation>
    </message>
    <message>
        <source>@CantOpenPostRequest</source>
        <translation>This page is a post request, the external browser can't open it</translation>
    </message>
    <message>
        <source>@Proprietes</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>@ProprietesGroupees</source>
        <translation>Grouped properties: %d elements selected</translation>
    </message>
    <message>
        <source>@AskSlideShow</source>
        <translation>This process makes it possible, for example, to make an automatic presentation of sites.
The pages will process until you press the escape key.</translation>
    </message>
    <message>
        <source>@OnlyIfActive</source>
        <translation>only if active</translation>
    </message>
    <message>
        <source>@AlarmIf</source>
        <translation>Alarm if</translation>
    </message>
    <message>
        <source>@AskCopyExecute</source>
        <translation>The file is copied into %s
in order to run it there.
Remember to erase the file afterwards.</translation>
    </message>
    <message>
        <source>@ComparedTo</source>
        <translation>Compared to</translation>
    </message>
    <message>
        <source>@PopupDeleteSelectedVersion</source>
        <translation>Delete selected version</translation>
    </message>
    <message>
        <source>@ElemDownloadBegin</source>
        <translation>Downloading started %s ago
 %d%% done</translation>
    </message>
    <message>
        <source>@InBL</source>
        <translation>Document in black list</translation>
    </message>
    <message>
        <source>@DayTip</source>
        <translation>Tip of the day</translation>
    </message>
    <message>
        <source>@NextTip</source>
        <translation>Next tip</translation>
    </message>
    <message>
        <source>@Stats</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>@News</source>
        <translation>The News</translation>
    </message>
    <message>
        <source>@HomeWelcome</source>
        <translation>Quillop home</translation>
    </message>
    <message>
        <source>@NumberOfFiles</source>
        <translation>Number of files</translation>
    </message>
    <message>
        <source>@DetailNumberOfFiles</source>
        <translation>%d documents and&lt;br&gt;%d attached files</translation>
    </message>
    <message>
        <source>@Object</source>
        <translation>object</translation>
    </message>
    <message>
        <source>@Objects</source>
        <translation>objects</translation>
    </message>
    <message>
        <source>@ObjectsSelected</source>
        <translation>selected objects</translation>
    </message>
    <message>
        <source>@Title</source>
        <translation>Document data</translation>
    </message>
    <message>
        <source>@Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>@State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>@Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>@Comm</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>@DocName</source>
        <translation>Document name</translation>
    </message>
    <message>
        <source>@Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>@Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>@Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>@Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>@Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>@Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>@NextChange</source>
        <translation>On next change</translation>
    </message>
    <message>
        <source>@EachChange</source>
        <translation>On each change</translation>
    </message>
    <message>
        <source>@ThenEach</source>
        <translation>after modification, then every</translation>
    </message>
    <message>
        <source>@Download</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>@Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>@Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>@Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>@Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>@ActiveX</source>
        <translation>ActiveX</translation>
    </message>
    <message>
        <source>@AllowPopups</source>
        <translation>Allow popups</translation>
    </message>
    <message>
        <source>@PreviousVer</source>
        <translation>Old versions to keep</translation>
    </message>
    <message>
        <source>@Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>@Follow</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>@But</source>
        <translation>But</translation>
    </message>
    <message>
        <source>@LastModified</source>
        <translation>Modified on</translation>
    </message>
    <message>
        <source>@LastDownload</source>
        <translation>Downloaded on</translation>
    </message>
    <message>
        <source>@LastVerified</source>
        <translation>Verified on</translation>
    </message>
    <message>
        <source>@NextVerify</source>
        <translation>Next verify on</translation>
    </message>
    <message>
        <source>@Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>@OldVer</source>
        <translation>Old versions</translation>
    </message>
    <message>
        <source>@Frames</source>
        <translation>Frames and redirections</translation>
    </message>
    <message>
        <source>@Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>@Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>@Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>@Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>@IgnoreSmallChanges</source>
        <translation>Ignore numerical changes</translation>
    </message>
    <message>
        <source>@Grouped</source>
        <translation>Grouped</translation>
    </message>
    <message>
        <source>@Submit</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <source>@Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>@Periodic</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>@RedirectedTo</source>
        <translation>Redirected to</translation>
    </message>
    <message>
        <source>@Incomplet</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>@PreviouslyModified</source>
        <translation>Previously modified on</translation>
    </message>
    <message>
        <source>@PreviouslyVerified</source>
        <translation>Previously verified on</translation>
    </message>
    <message>
        <source>@From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>@Charges</source>
        <translation>downloaded</translation>
    </message>
    <message>
        <source>@TailleInconnue</source>
        <translation>Unknown size</translation>
    </message>
    <message>
        <source>@DansBlackList</source>
        <translation>In black list</translation>
    </message>
    <message>
        <source>@Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>@FieldNotManaged</source>
        <translation>Field %s not managed</translation>
    </message>
    <message>
        <source>@Vignettes</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <source>@FromPage</source>
        <translation>From the page</translation>
    </message>
    <message>
        <source>@FromSite</source>
        <translation>From the site</translation>
    </message>
    <message>
        <source>@FromServer</source>
        <translation>From the server</translation>
    </message>
    <message>
        <source>@FromAgent</source>
        <translation>From the agent</translation>
    </message>
    <message>
        <source>@FromOpenedAgents</source>
        <translation>From opened agents</translation>
    </message>
    <message>
        <source>@All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>@Vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>@Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>@FileModified</source>
        <translation>The file has been modified, downloading</translation>
    </message>
    <message>
        <source>@FolderChanged</source>
        <translation>Folder&apos;s content has changed</translation>
    </message>
    <message>
        <source>@FolderNotChanged</source>
        <translation>Folder&apos;s content has not changed</translation>
    </message>
    <message>
        <source>@EmptyFolder</source>
        <translation>Folder is empty, or file is missing</translation>
    </message>
    <message>
        <source>@DownloadFinished</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>@DownloadAborted</source>
        <translation>Download aborted</translation>
    </message>
    <message>
        <source>@FileHasHost</source>
        <translation>A local address with a host name (a share of another machine) has no meaning here</translation>
    </message>
    <message>
        <source>@UnsafeAddress</source>
        <translation>The address holds a line break or a null character</translation>
    </message>
    <message>
        <source>@SearchFound01Time</source>
        <translation>"%s" found %d time</translation>
    </message>
    <message>
        <source>@SearchFoundNTimes</source>
        <translation>"%s" found %d times</translation>
    </message>
    <message>
        <source>@SearchNotFound</source>
        <translation>"%s" not found</translation>
    </message>
    <message>
        <source>@SearchCancelled</source>
        <translation>"%s" found, search cancelled</translation>
    </message>
    <message>
        <source>@Resultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>@RechercheDe</source>
        <translation>Search of</translation>
    </message>
    <message>
        <source>@SearchOccurrencesFound</source>
        <translation>Occurrences: %d</translation>
    </message>
    <message>
        <source>@NNewWords</source>
        <translation>%d new words in the last update</translation>
    </message>
    <message>
        <source>@SearchOf</source>
        <translation>Search of</translation>
    </message>
    <message>
        <source>@InCode</source>
        <translation>(in code)</translation>
    </message>
    <message>
        <source>@In</source>
        <translation>in</translation>
    </message>
    <message>
        <source>@Pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>@Titles</source>
        <translation>titles</translation>
    </message>
    <message>
        <source>@Addresses</source>
        <translation>addresses</translation>
    </message>
    <message>
        <source>@Counting</source>
        <translation>by counting the occurrences</translation>
    </message>
    <message>
        <source>@NotCounting</source>
        <translation>without counting the occurrences</translation>
    </message>
    <message>
        <source>@Element</source>
        <translation>element</translation>
    </message>
    <message>
        <source>@Elements</source>
        <translation>elements</translation>
    </message>
    <message>
        <source>@Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>@Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>@PleaseStopDownloads</source>
        <translation>Please finish the current downloads before packing.</translation>
    </message>
    <message>
        <source>@ConfirmPack</source>
        <translation>You are about to compact the database.
This operation removes the images, scripts etc which are no longer useful,
and empties the recycle bin.</translation>
    </message>
    <message>
        <source>@PackingDB</source>
        <translation>Packing of the database</translation>
    </message>
    <message>
        <source>@DeletingUnusedAttachedFiles</source>
        <translation>Deletion of unused attached files</translation>
    </message>
    <message>
        <source>@Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>@TooMuchFilesInDir</source>
        <translation>The agent %s has %d documents</translation>
    </message>
    <message>
        <source>@TooMuchImgsInDir</source>
        <translation>The agent %s has %d attached files</translation>
    </message>
    <message>
        <source>@TooMuchFilesEnd</source>
        <translation>These folders are on a FAT file system, which holds at most 32768 files in a folder and slows down well before. Move these agents to a disk with another file system (ext4, NTFS...) or split them into several agents.</translation>
    </message>
    <message>
        <source>@CleaningTrash</source>
        <translation>Emptying recycle bin</translation>
    </message>
    <message>
        <source>@CleaningImg</source>
        <translation>Deleting useless attached files</translation>
    </message>
    <message>
        <source>@MainDocuments</source>
        <translation>Main documents</translation>
    </message>
    <message>
        <source>@AttachedFiles</source>
        <translation>Attached files</translation>
    </message>
    <message>
        <source>@AskRebuildStructure</source>
        <translation>This operation will reproduce the structure of the server starting with the selected page,
by moving the pages of the same site found in all of the agents.
If these pages contain pages of other sites, they will be moved too.
To return to the preceeding structure, you will have replace the elements manually.
Do you want to carry out the reorganization? </translation>
    </message>
    <message>
        <source>@AbortCurrentOperation</source>
        <translation>Are you sure you want to abort
the current operation?</translation>
    </message>
    <message>
        <source>@PackCancelled</source>
        <translation>Packing was stopped; the store is as it was before the copy.</translation>
    </message>
    <message>
        <source>@AskRestore</source>
        <translation>Do you want to restore the selected elements?
They will be placed in %s</translation>
    </message>
    <message>
        <source>@AlertTrash</source>
        <translation>The recycle bin is emptied when packing</translation>
    </message>
    <message>
        <source>@SaveZip</source>
        <translation>Save data to an archive</translation>
    </message>
    <message>
        <source>@LoadZip</source>
        <translation>Import data from an archive</translation>
    </message>
    <message>
        <source>@LoadZipFilter</source>
        <translation>Qlz files|*.qlz</translation>
    </message>
    <message>
        <source>@NumOfElements</source>
        <translation>%d elements</translation>
    </message>
    <message>
        <source>@NewerElements</source>
        <translation>%d new</translation>
    </message>
    <message>
        <source>@NumOfAttached</source>
        <translation>%d attached</translation>
    </message>
    <message>
        <source>@NewerAttached</source>
        <translation>%d newer attached</translation>
    </message>
    <message>
        <source>@Importing</source>
        <translation>Importing %s</translation>
    </message>
    <message>
        <source>@Uncompressing</source>
        <translation>Uncompressing</translation>
    </message>
    <message>
        <source>@ImportedOn</source>
        <translation>Imported on %s</translation>
    </message>
    <message>
        <source>@ImportingAttached</source>
        <translation>Importing attached file %s</translation>
    </message>
    <message>
        <source>@Exporting</source>
        <translation>Exporting...Preparing the documents list...</translation>
    </message>
    <message>
        <source>@ExportingAttached</source>
        <translation>Exporting attached files...</translation>
    </message>
    <message>
        <source>@FileNofM</source>
        <translation>File %1d of %2d</translation>
    </message>
    <message>
        <source>@ZippingData</source>
        <translation>Exporting...Zipping the data...</translation>
    </message>
    <message>
        <source>@NumberOfFilesToExport</source>
        <translation>Number of file to export: %d</translation>
    </message>
    <message>
        <source>@EstimatedSize</source>
        <translation>Estimated size: %s</translation>
    </message>
    <message>
        <source>@AbortExport</source>
        <translation>Do you want to abort the running operation?</translation>
    </message>
    <message>
        <source>@NDocumentToExport</source>
        <translation>%d documents to be exported, and their attached files</translation>
    </message>
    <message>
        <source>@WarningBigIndex</source>
        <translation>Warning: an index containing too many links will be slow to open</translation>
    </message>
    <message>
        <source>@InterrompreExport</source>
        <translation>Do you want to abort the export in progress?</translation>
    </message>
    <message>
        <source>@AlertImportFRXFromFerrix</source>
        <translation>Maybe you're trying to import an agent of a version of Ferrix installed on another computer.
First you must fix the agents *.frx files, which are present in the Ferrix folder
(they are text files, use a text editor) so that they show a valid path for Quillop.</translation>
    </message>
    <message>
        <source>@NDocumentsImportes</source>
        <translation>%d documents and %d images imported</translation>
    </message>
    <message>
        <source>@ImportFromFerrix</source>
        <translation>Importing agents from Ferrix</translation>
    </message>
    <message>
        <source>@AskImportFavorites</source>
        <translation>Do you want to proceed with the import of your favorites?
Note: to find a document in Quillop quickly,
enter the beginning of its URL or its name in the address bar.</translation>
    </message>
    <message>
        <source>@FavSImportAdded</source>
        <translation>%d addresses imported</translation>
    </message>
    <message>
        <source>@FavImportAdded</source>
        <translation>%d address imported</translation>
    </message>
    <message>
        <source>@FavSImportIgnored</source>
        <translation>%d addresses ignored</translation>
    </message>
    <message>
        <source>@FavImportIgnored</source>
        <translation>%d address ignored</translation>
    </message>
    <message>
        <source>@IEFavorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>@CetteAdresseExisteDeja</source>
        <translation>This address already exists</translation>
    </message>
    <message>
        <source>@AlertConditionalAlarm</source>
        <translation>A conditional alarm has been defined.
The options "Only if read" or "manual" refresh mode must not be checked
in order to allow the alarm to trigger when needed</translation>
    </message>
    <message>
        <source>@AnalyzeSelection</source>
        <translation>Analyze selected page</translation>
    </message>
    <message>
        <source>@AnalyzeSelections</source>
        <translation>Analyze selected pages</translation>
    </message>
    <message>
        <source>@SelectionParametersDifferents</source>
        <translation>The selected elements have parameters of different domains.
If you specify paths to %s, they will be
applied to all the selected elements.</translation>
    </message>
    <message>
        <source>@Include</source>
        <translation>include</translation>
    </message>
    <message>
        <source>@Exclude</source>
        <translation>exclude</translation>
    </message>
    <message>
        <source>@Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>@Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>@AlertSitePassword</source>
        <translation>Careful. There are the identifiers that this site gave you.
Don't enter any personal identifier!</translation>
    </message>
    <message>
        <source>@AlertNotOnSamePort</source>
        <translation>Quillop cannot access the internet using the port on which it is itself a server.
Correct the port by using the connection tab in Preferences.</translation>
    </message>
    <message>
        <source>@AddressNotGiven</source>
        <translation>You have not supplied any address</translation>
    </message>
    <message>
        <source>@AgentWithSameName</source>
        <translation>An agent with this name already exists</translation>
    </message>
    <message>
        <source>@NotEmptyForNewAgent</source>
        <translation>This directory already exists and is not empty.
You cannot use it for a new agent.</translation>
    </message>
    <message>
        <source>@AddressRedundant</source>
        <translation>The address that you selected is superfluous:
an address in the list already excluded those starting like this.</translation>
    </message>
    <message>
        <source>@AskDeleteFromBlackList</source>
        <translation>Do you want to delete the selected addresses
from the black list?</translation>
    </message>
    <message>
        <source>@OfDifferentSites</source>
        <translation>The URLs selected belong to different sites</translation>
    </message>
    <message>
        <source>@NoCorrespondingDocument</source>
        <translation>No corresponding documents</translation>
    </message>
    <message>
        <source>@OneCorrespondingDocument</source>
        <translation>1 corresponding document</translation>
    </message>
    <message>
        <source>@NCorrespondingDocuments</source>
        <translation>corresponding documents</translation>
    </message>
    <message>
        <source>@NoCorrespondingAttached</source>
        <translation>No corresponding attached files</translation>
    </message>
    <message>
        <source>@OneCorrespondingAttached</source>
        <translation>1 corresponding attached file</translation>
    </message>
    <message>
        <source>@NCorrespondingAttached</source>
        <translation>corresponding attached files</translation>
    </message>
    <message>
        <source>@AddressesListed</source>
        <translation>addresses listed</translation>
    </message>
    <message>
        <source>@AddressesSelected</source>
        <translation>addresses selected</translation>
    </message>
    <message>
      <source>@AskNeedToCompact</source>
      <translation>The database structure has changed since version 5.5.
Quillop needs to pack the database in order to update it.
For security reasons, you should also back up the data by yourself
even if Quillop saves the the database before each packing operation.
Please note that versions prior to 5.5 won't accept the new database structure,
so don't try an old version with the new database.

Proceed with packing and updating database structure ?</translation>
    </message>
    <message>
      <source>@PortInUse</source>
      <translation>Port %d is in use, please chose another one</translation>
    </message>
    <message>
      <source>@PortAlert</source>
      <translation>Quillop can not be a server on the same port as the one it uses to connect to the internet. Correct the port by using the connection tab in Preferences.</translation>
    </message>
</context>
  <context>
    <name>quillop::upkeep::RecycleBinWindow</name>
    <message numerus="yes">
      <source>%n deleted elements</source>
      <translation>
        <numerusform>%n deleted element</numerusform>
        <numerusform>%n deleted elements</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>, %n selected</source>
      <translation>
        <numerusform>, %n selected</numerusform>
        <numerusform>, %n selected</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Engine</name>
    <message numerus="yes">
      <source>%1: the file is cut short, %n records lost</source>
      <translation>
        <numerusform>%1: the file is cut short, %n record lost</numerusform>
        <numerusform>%1: the file is cut short, %n records lost</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Cli</name>
    <message numerus="yes">
      <source>%1: %n records</source>
      <translation>
        <numerusform>%1: %n record</numerusform>
        <numerusform>%1: %n records</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n attached files</source>
      <translation>
        <numerusform>%n attached file</numerusform>
        <numerusform>%n attached files</numerusform>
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
        <numerusform>%n element</numerusform>
        <numerusform>%n elements</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements deleted</source>
      <translation>
        <numerusform>%n element deleted</numerusform>
        <numerusform>%n elements deleted</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked read</source>
      <translation>
        <numerusform>%n element marked read</numerusform>
        <numerusform>%n elements marked read</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements marked unread</source>
      <translation>
        <numerusform>%n element marked unread</numerusform>
        <numerusform>%n elements marked unread</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements refreshed</source>
      <translation>
        <numerusform>%n element refreshed</numerusform>
        <numerusform>%n elements refreshed</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements switched</source>
      <translation>
        <numerusform>%n element switched</numerusform>
        <numerusform>%n elements switched</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n files</source>
      <translation>
        <numerusform>%n file</numerusform>
        <numerusform>%n files</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n malformed element left out</numerusform>
        <numerusform>%n malformed elements left out</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n moved</source>
      <translation>
        <numerusform>%n moved</numerusform>
        <numerusform>%n moved</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n recovered</source>
      <translation>
        <numerusform>%n recovered</numerusform>
        <numerusform>%n recovered</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n tags</source>
      <translation>
        <numerusform>%n tag</numerusform>
        <numerusform>%n tags</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>(%n marked deleted)</source>
      <translation>
        <numerusform>(%n marked deleted)</numerusform>
        <numerusform>(%n marked deleted)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>tag %1: %n keys</source>
      <translation>
        <numerusform>tag %1: %n key</numerusform>
        <numerusform>tag %1: %n keys</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n file left out: larger than the document limit or the room on the disk</numerusform>
        <numerusform>%n files left out: larger than the document limit or the room on the disk</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n elements changed</source>
      <translation>
        <numerusform>%n element changed</numerusform>
        <numerusform>%n elements changed</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n local address came in inactive: activate it to check it again</numerusform>
        <numerusform>%n local addresses came in inactive: activate them to check them again</numerusform>
      </translation>
    </message>
    <message>
      <source>next: %1</source>
      <translation>next: %1</translation>
    </message>
  </context>
  <context>
    <name>quillop::exchange::ExchangeWindow</name>
    <message numerus="yes">
      <source>%n files left out: larger than the document limit or the room on the disk</source>
      <translation>
        <numerusform>%n file left out: larger than the document limit or the room on the disk</numerusform>
        <numerusform>%n files left out: larger than the document limit or the room on the disk</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n malformed elements left out</source>
      <translation>
        <numerusform>%n malformed element left out</numerusform>
        <numerusform>%n malformed elements left out</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n local addresses came in inactive: activate them to check them again</source>
      <translation>
        <numerusform>%n local address came in inactive: activate it to check it again</numerusform>
        <numerusform>%n local addresses came in inactive: activate them to check them again</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>quillop::upkeep::UpkeepFeature</name>
    <message numerus="yes">
      <source>%n documents moved</source>
      <translation>
        <numerusform>%n document moved</numerusform>
        <numerusform>%n documents moved</numerusform>
      </translation>
    </message>
  </context>
</TS>
