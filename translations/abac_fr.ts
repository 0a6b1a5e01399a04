<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ActionHide">
        <source>Hide</source>
        <extracomment>The name of a key binding&apos;s action</extracomment>
        <translation>Masquer</translation>
    </message>
    <message id="ActionClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="ActionLock">
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="ActionQuit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="ActionStoreMemory">
        <source>Store memory</source>
        <translation>Mettre en mémoire</translation>
    </message>
    <message id="ActionGetMemory">
        <source>Recall memory</source>
        <translation>Rappeler la mémoire</translation>
    </message>
    <message id="ActionClearMemory">
        <source>Clear memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message id="ActionTan">
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message id="ActionAtan">
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message id="ActionTanh">
        <source>Hyperbolic tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message id="ActionSin">
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message id="ActionAsin">
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message id="ActionSinh">
        <source>Hyperbolic sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message id="ActionCos">
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message id="ActionAcos">
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message id="ActionCosh">
        <source>Hyperbolic cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message id="ActionSqrt">
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message id="ActionLn">
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message id="ActionLog2">
        <source>Base-2 logarithm</source>
        <translation>Logarithme en base 2</translation>
    </message>
    <message id="ActionLog10">
        <source>Base-10 logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message id="ActionPi">
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message id="ActionShowHideHistory">
        <source>Show or hide the history</source>
        <translation>Afficher ou masquer l’historique</translation>
    </message>
    <message id="KeyClear">
        <source>Clear</source>
        <extracomment>The Clear key of a keypad (where others have NumLock), as the desktop names it</extracomment>
        <translation>Effacer</translation>
    </message>
    <message id="KeyDelete">
        <source>Delete</source>
        <extracomment>The forward Delete key, as the desktop names it</extracomment>
        <translation>Suppr</translation>
    </message>
    <message id="KeyEscape">
        <source>Escape</source>
        <extracomment>The Escape key, as the desktop names it</extracomment>
        <translation>Échap</translation>
    </message>
    <message id="BindingWithCtrl">
        <source>Ctrl %1: %2</source>
        <extracomment>A key binding in the calculator&apos;s list: %1 the key pressed with Ctrl, %2 what it does</extracomment>
        <translation>Ctrl %1&#xa0;: %2</translation>
    </message>
    <message id="Binding">
        <source>%1: %2</source>
        <extracomment>A key binding in the calculator&apos;s list: %1 the key, %2 what it does</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message id="BindingsUnreadable">
        <source>the stored key bindings (&quot;Actions&quot;) cannot be read; using the standard bindings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. &quot;Actions&quot; is the setting&apos;s name in the file.</extracomment>
        <translation>les associations de touches enregistrées («&#xa0;Actions&#xa0;») sont illisibles&#x202f;; les associations standard sont utilisées.</translation>
    </message>
    <message id="FileIsLink">
        <source>it is a symbolic link</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message id="FileNotRegular">
        <source>it is not a regular file</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message id="FileTooLarge">
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a file of the user&apos;s was not read. %1 is a number of bytes.</extracomment>
        <translation>il fait plus de %1 octets</translation>
    </message>
    <message id="NotASetting">
        <source>line %1 is not a setting</source>
        <extracomment>Why the settings file could not be read. %1 is a line number.</extracomment>
        <translation>la ligne %1 n’est pas un paramètre</translation>
    </message>
    <message id="NoHomeForSettings">
        <source>there is no home directory for the settings (HOME is not set and the user has none in the password database); using the default settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>il n’y a pas de dossier personnel pour les paramètres (HOME n’est pas défini et la base des utilisateurs n’en indique aucun)&#x202f;; les paramètres par défaut sont utilisés.</translation>
    </message>
    <message id="SettingsUnreadable">
        <source>the settings file %1 cannot be read: %2; using the default settings. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it cannot be read.</extracomment>
        <translation>le fichier de paramètres %1 est illisible&#xa0;: %2&#x202f;; les paramètres par défaut sont utilisés. Il sera mis de côté sous le nom %1.bad (ou le premier nom libre parmi .bad.1, .bad.2, …) au prochain enregistrement des paramètres.</translation>
    </message>
    <message id="SettingsPartlyUnreadable">
        <source>the settings file %1 cannot be read: %2; using the settings that can be read. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>As SettingsUnreadable, where some of the settings could be read</extracomment>
        <translation>le fichier de paramètres %1 est illisible&#xa0;: %2&#x202f;; les paramètres lisibles sont utilisés. Il sera mis de côté sous le nom %1.bad (ou le premier nom libre parmi .bad.1, .bad.2, …) au prochain enregistrement des paramètres.</translation>
    </message>
    <message id="SettingsNotSavedNoHome">
        <source>the settings were not saved: there is no home directory</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>les paramètres n’ont pas été enregistrés&#xa0;: il n’y a pas de dossier personnel</translation>
    </message>
    <message id="SettingsNotSaved">
        <source>the settings were not saved: %1; %2 keeps what it held</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why, %2 the settings file.</extracomment>
        <translation>les paramètres n’ont pas été enregistrés&#xa0;: %1&#x202f;; %2 garde son contenu</translation>
    </message>
    <message id="SettingsKeptAside">
        <source>the settings file that could not be read is kept as %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file&apos;s new name.</extracomment>
        <translation>le fichier de paramètres illisible est conservé sous le nom %1</translation>
    </message>
    <message id="CannotMakeFolder">
        <source>cannot make the folder %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message id="CannotWriteIn">
        <source>cannot write in %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message id="CannotWriteFile">
        <source>cannot write %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message id="NotMovedAside">
        <source>%1 could not be moved aside: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 why.</extracomment>
        <translation>%1 n’a pas pu être mis de côté&#xa0;: %2</translation>
    </message>
    <message id="CannotReplaceFile">
        <source>cannot replace %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message id="AsideNamesTaken">
        <source>every name from %1.bad to %1.bad.%2 is taken</source>
        <extracomment>Why a file that could not be read was not moved aside. %1 is the file, %2 a number.</extracomment>
        <translation>tous les noms de %1.bad à %1.bad.%2 sont pris</translation>
    </message>
    <message id="LineTooLong">
        <source>line %1 not calculated: it is longer than %2 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 a number of bytes.</extracomment>
        <translation>ligne %1 non calculée&#xa0;: elle fait plus de %2 octets</translation>
    </message>
    <message id="TextTooLongToCalculate">
        <source>the text not calculated: it is longer than %1 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is a number of bytes.</extracomment>
        <translation>texte non calculé&#xa0;: il fait plus de %1 octets</translation>
    </message>
    <message id="LineNotCalculated">
        <source>line %1 not calculated: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 why (RefusedKey, ...).</extracomment>
        <translation>ligne %1 non calculée&#xa0;: %2</translation>
    </message>
    <message id="TextNotCalculated">
        <source>the text not calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is why (RefusedKey, ...).</extracomment>
        <translation>texte non calculé&#xa0;: %1</translation>
    </message>
    <message id="CannotReadInput">
        <source>cannot read the standard input: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>impossible de lire l’entrée standard&#xa0;: %1</translation>
    </message>
    <message id="HistoryDamaged">
        <source>it is damaged or not a history</source>
        <extracomment>Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside</extracomment>
        <translation>il est endommagé ou ce n’est pas un historique</translation>
    </message>
    <message id="HistoryNotRead">
        <source>the kept history %1 could not be read (%2), nor moved aside (%3); the history starts empty and is not kept in this run.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 why it could not be moved aside.</extracomment>
        <translation>l’historique conservé %1 n’a pu être ni lu (%2) ni mis de côté (%3)&#x202f;; l’historique commence vide et n’est pas conservé pendant cette session.</translation>
    </message>
    <message id="HistoryMovedAside">
        <source>the kept history %1 could not be read (%2); it was moved to %3 and the history starts empty.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>l’historique conservé %1 n’a pas pu être lu (%2)&#x202f;; il a été déplacé vers %3 et l’historique commence vide.</translation>
    </message>
    <message id="NoHomeForHistory">
        <source>there is no home folder to keep it in</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>il n’y a pas de dossier personnel où le conserver</translation>
    </message>
    <message id="HistoryFileLeftAlone">
        <source>the file there could not be read nor moved aside, and is left as it is</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>le fichier qui s’y trouve n’a pu être ni lu ni mis de côté, et reste tel quel</translation>
    </message>
    <message id="RefusedIncomplete">
        <source>the text ends before the expression is complete</source>
        <extracomment>Why a text from another program was not calculated</extracomment>
        <translation>le texte s’arrête avant que l’expression soit complète</translation>
    </message>
    <message id="CharacterShown">
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the character, %2 its code (&quot;U+0078&quot;)</extracomment>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message id="CharacterLineBreak">
        <source>a line break (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+000A&quot;)</extracomment>
        <translation>un saut de ligne (%1)</translation>
    </message>
    <message id="CharacterTab">
        <source>a tab (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+0009&quot;)</extracomment>
        <translation>une tabulation (%1)</translation>
    </message>
    <message id="CharacterSpace">
        <source>a space (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+00A0&quot;)</extracomment>
        <translation>une espace (%1)</translation>
    </message>
    <message id="RefusedChangesNothing">
        <source>character %1, %2, changes nothing in the expression</source>
        <extracomment>Why a text from another program was not calculated: %1 the character&apos;s place (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)</extracomment>
        <translation>caractère %1, %2, ne change rien à l’expression</translation>
    </message>
    <message id="RefusedJoinsNumbers">
        <source>character %1, %2, stands between the digits of one number</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>caractère %1, %2, se trouve entre les chiffres d’un même nombre</translation>
    </message>
    <message id="RefusedGrouping">
        <source>character %1, %2, is not where a thousands separator goes</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>caractère %1, %2, n’est pas à la place d’un séparateur de milliers</translation>
    </message>
    <message id="RefusedAfterBracket">
        <source>character %1, %2, follows a closing bracket without an operator</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>caractère %1, %2, suit une parenthèse fermante sans opérateur</translation>
    </message>
    <message id="RefusedKey">
        <source>character %1, %2, is a key, not text</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>caractère %1, %2, est une touche, pas du texte</translation>
    </message>
    <message id="LimitNesting">
        <source>brackets and functions are nested more than %1 deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>les parenthèses et les fonctions sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message id="LimitDepth">
        <source>the end of the expression is nested more than %1 levels deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>la fin de l’expression est imbriquée sur plus de %1 niveaux</translation>
    </message>
    <message id="LimitNumberLength">
        <source>a number is longer than %1 characters</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>un nombre fait plus de %1 caractères</translation>
    </message>
    <message id="CannotWriteResults">
        <source>cannot write the results: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire les résultats&#xa0;: %1</translation>
    </message>
    <message id="OpenerStatus">
        <source>xdg-open: status %1</source>
        <extracomment>Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.</extracomment>
        <translation>xdg-open&#xa0;: code de retour %1</translation>
    </message>
    <message id="GnomeSettingsMissing">
        <source>GNOME&apos;s keyboard settings are not installed</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>les paramètres du clavier de GNOME ne sont pas installés</translation>
    </message>
    <message id="GnomeSettingsNotKept">
        <source>GNOME&apos;s settings are not kept on this system</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>les paramètres de GNOME ne sont pas conservés sur ce système</translation>
    </message>
    <message id="KeyUnknownToGnome">
        <source>the hot key (key number %1) has no name GNOME knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>le raccourci (touche numéro %1) n’a pas de nom connu de GNOME</translation>
    </message>
    <message id="HotKeyTakenBy">
        <source>%1 is taken by %2</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;), %2 the shortcut or program that has it.</extracomment>
        <translation>%1 est déjà pris par %2</translation>
    </message>
    <message id="GnomeShortcutNotSet">
        <source>it is not set in GNOME&apos;s keyboard settings</source>
        <extracomment>Why the hot key does not work on GNOME</extracomment>
        <translation>il n’est pas défini dans les paramètres du clavier de GNOME</translation>
    </message>
    <message id="ModifierSuper">
        <source>Super</source>
        <extracomment>The modifier key with the logo, as the desktop names it in shortcuts</extracomment>
        <translation>Super</translation>
    </message>
    <message id="ModifierCtrl">
        <source>Ctrl</source>
        <extracomment>The Control modifier key, as the desktop names it in shortcuts</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message id="ModifierAlt">
        <source>Alt</source>
        <extracomment>The Alt modifier key, as the desktop names it in shortcuts</extracomment>
        <translation>Alt</translation>
    </message>
    <message id="ModifierShift">
        <source>Shift</source>
        <extracomment>The Shift modifier key, as the desktop names it in shortcuts</extracomment>
        <translation>Maj</translation>
    </message>
    <message id="PortalOffersNoShortcuts">
        <source>on this Wayland session the desktop portal offers no global shortcuts (%1)</source>
        <extracomment>Why the desktop gives no hot key. %1 is the portal&apos;s answer (PortalNoSession, ...).</extracomment>
        <translation>dans cette session Wayland, le portail du bureau n’offre pas de raccourcis globaux (%1)</translation>
    </message>
    <message id="NoX11Display">
        <source>the application has no X11 display</source>
        <extracomment>Why the desktop gives no hot key</extracomment>
        <translation>l’application n’a pas d’affichage X11</translation>
    </message>
    <message id="DesktopComment">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The menu entry&apos;s Comment: what the program is, in a few words</extracomment>
        <translation>Calculatrice rapide au clavier</translation>
    </message>
    <message id="PortalShortcutDescription">
        <source>Show the calculator</source>
        <extracomment>The hot key&apos;s name in the desktop&apos;s own shortcut settings (KDE&apos;s System Settings)</extracomment>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message id="PortalNoBus">
        <source>no D-Bus session bus</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>pas de bus de session D-Bus</translation>
    </message>
    <message id="PortalNoVersion">
        <source>the portal reports no usable version</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>le portail n’indique aucune version utilisable</translation>
    </message>
    <message id="PortalCannotListen">
        <source>cannot listen to the desktop portal&apos;s answers</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>impossible d’écouter les réponses du portail du bureau</translation>
    </message>
    <message id="PortalRefused">
        <source>the desktop portal refused %1: %2</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method, %2 its words.</extracomment>
        <translation>le portail du bureau a refusé %1&#xa0;: %2</translation>
    </message>
    <message id="PortalNoAnswer">
        <source>the desktop portal did not answer %1</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>le portail du bureau n’a pas répondu à %1</translation>
    </message>
    <message id="PortalDeclined">
        <source>the shortcut was declined on the desktop</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>le raccourci a été refusé sur le bureau</translation>
    </message>
    <message id="PortalNoShortcuts">
        <source>the desktop portal opened no shortcut session (this desktop does not seem to provide global shortcuts)</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>le portail du bureau n’a ouvert aucune session de raccourcis (ce bureau ne semble pas offrir de raccourcis globaux)</translation>
    </message>
    <message id="PortalEndedUnanswered">
        <source>the desktop portal ended %1 unanswered</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>le portail du bureau a terminé %1 sans réponse</translation>
    </message>
    <message id="PortalCannotListenToSignals">
        <source>cannot listen to the desktop portal&apos;s shortcut signals</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>impossible d’écouter les signaux de raccourcis du portail du bureau</translation>
    </message>
    <message id="KeyUnknownToPortal">
        <source>the hot key (key number %1) has no name the desktop portal knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>le raccourci (touche numéro %1) n’a pas de nom connu du portail du bureau</translation>
    </message>
    <message id="PortalNoSession">
        <source>the desktop portal opened no shortcut session</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>le portail du bureau n’a ouvert aucune session de raccourcis</translation>
    </message>
    <message id="PortalBoundNoKey">
        <source>the desktop bound no key for %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key as the portal names it.</extracomment>
        <translation>le bureau n’a associé aucune touche à %1</translation>
    </message>
    <message id="PortalKeepsItsKey">
        <source>the desktop keeps its own key for the shortcut (%1); change it in the desktop&apos;s keyboard settings</source>
        <extracomment>Why a hot key was not taken. %1 is the key the desktop keeps.</extracomment>
        <translation>le bureau garde sa propre touche pour ce raccourci (%1)&#x202f;; modifiez-la dans les paramètres du clavier du bureau</translation>
    </message>
    <message id="PortalBoundNoShortcut">
        <source>the desktop portal bound no shortcut</source>
        <extracomment>Why a hot key was not taken</extracomment>
        <translation>le portail du bureau n’a associé aucun raccourci</translation>
    </message>
    <message id="HotKeyNotTaken">
        <source>the desktop did not take %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>le bureau n’a pas accepté %1</translation>
    </message>
    <message id="KeyUnknownToX11">
        <source>the hot key (key number %1) has no X11 key</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>le raccourci (touche numéro %1) n’a pas de touche X11</translation>
    </message>
    <message id="HotKeyTakenByAnotherProgram">
        <source>%1 is taken by another program</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>%1 est déjà pris par un autre programme</translation>
    </message>
    <message id="AddActionButton">
        <source>&amp;Add</source>
        <extracomment>The button under the key bindings&apos; table that adds a binding</extracomment>
        <translation>A&amp;jouter</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="RemoveActionButton">
        <source>&amp;Remove</source>
        <extracomment>The button under the key bindings&apos; table that removes the chosen binding</extracomment>
        <translation>&amp;Supprimer</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyNone">
        <source>No key</source>
        <extracomment>The first choice of the binding table&apos;s key list: the binding has no key</extracomment>
        <translation>Aucune touche</translation>
    </message>
    <message id="ActionNone">
        <source>No action</source>
        <extracomment>The first choice of the binding table&apos;s action list: the binding does nothing</extracomment>
        <translation>Aucune action</translation>
    </message>
    <message id="ActionMacro">
        <source>Macro</source>
        <extracomment>A choice of the binding table&apos;s action list: the key types a text of its own</extracomment>
        <translation>Macro</translation>
    </message>
    <message id="ColumnKey">
        <source>Key</source>
        <extracomment>A column of the key bindings&apos; table in the preferences</extracomment>
        <translation>Touche</translation>
    </message>
    <message id="ColumnCtrl">
        <source>Ctrl</source>
        <extracomment>A column of the key bindings&apos; table: whether the key is pressed with Ctrl</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message id="ColumnAction">
        <source>Action</source>
        <extracomment>A column of the key bindings&apos; table</extracomment>
        <translation>Action</translation>
    </message>
    <message id="ColumnDescription">
        <source>Description</source>
        <extracomment>A column of the key bindings&apos; table: the binding&apos;s text in the calculator</extracomment>
        <translation>Description</translation>
    </message>
    <message id="ColumnMacro">
        <source>Macro</source>
        <extracomment>A column of the key bindings&apos; table: the text a macro types</extracomment>
        <translation>Macro</translation>
    </message>
    <message id="HotKeyFieldName">
        <source>Hot key</source>
        <extracomment>The hot key field&apos;s name for screen readers</extracomment>
        <translation>Raccourci clavier</translation>
    </message>
    <message id="AbacText">
        <source>Abac</source>
        <extracomment>The tray icon&apos;s tooltip while there is no hot key: the program&apos;s name
----------
The calculator&apos;s caption: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="TrayToolTip">
        <source>Abac: %1 shows the calculator</source>
        <extracomment>The tray icon&apos;s tooltip. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Abac&#xa0;: %1 affiche la calculatrice</translation>
    </message>
    <message id="GnomeShortcutCheckbox">
        <source>Set this key in GNOME&apos;s keyboard settings</source>
        <extracomment>A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it</extracomment>
        <translation>Définir cette touche dans les paramètres du clavier de GNOME</translation>
    </message>
    <message id="GnomeShortcutExplained">
        <source>On GNOME the hot key is a shortcut in GNOME&apos;s keyboard settings that runs &quot;abac --show&quot;. With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</source>
        <extracomment>Under GnomeShortcutCheckbox in the preferences on GNOME</extracomment>
        <translation>Sous GNOME, le raccourci est un raccourci des paramètres du clavier de GNOME qui lance «&#xa0;abac --show&#xa0;». Case cochée, OK l’y définit ou le modifie&#x202f;; décochée, OK l’en retire.</translation>
    </message>
    <message id="ScientificNotationItem">
        <source>Unless 1E-%1 &lt; x &lt; 1E%1</source>
        <extracomment>A choice of the preferences&apos; scientific notation list. %1 is a number of digits: results outside the range are shown as a number times a power of ten.</extracomment>
        <translation>Sauf si 1E-%1 &lt; x &lt; 1E%1</translation>
    </message>
    <message id="HotKeyKeptText">
        <source>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</source>
        <extracomment>In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays, %3 the other way to call the calculator up.</extracomment>
        <translation>%1, donc Abac garde son raccourci %2. Pour le changer, choisissez une touche libre et appuyez sur OK, ou %3.</translation>
    </message>
    <message id="ScientificNotationNeverRule">
        <source>Every result is shown in full, never as a number times a power of ten.</source>
        <extracomment>The scientific notation list&apos;s tooltip for Never</extracomment>
        <translation>Chaque résultat s’affiche en entier, jamais comme un nombre multiplié par une puissance de dix.</translation>
    </message>
    <message id="ScientificNotationRule">
        <source>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</source>
        <extracomment>The scientific notation list&apos;s tooltip. %1 is the number of digits chosen.</extracomment>
        <translation>Les résultats à partir de 1E%1, jusqu’à 1E-%1, 0 et les résultats négatifs s’affichent comme un nombre multiplié par une puissance de dix&#x202f;; les autres en entier.</translation>
    </message>
    <message id="MenuShowCalculator">
        <source>Show Calculator</source>
        <extracomment>A command of the tray menu</extracomment>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message id="MenuShowHistory">
        <source>Show History</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Afficher l’historique</translation>
    </message>
    <message id="MenuPreferences">
        <source>Preferences…</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message id="MenuHelp">
        <source>Help</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu: opens the user&apos;s guide</extracomment>
        <translation>Aide</translation>
    </message>
    <message id="MenuQuit">
        <source>Quit</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Quitter</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Copier</translation>
    </message>
    <message id="MenuCut">
        <source>Cut</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Couper</translation>
    </message>
    <message id="MenuPaste">
        <source>Paste</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Coller</translation>
    </message>
    <message id="WelcomeGnomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME&apos;s own keyboard settings, which runs the command &quot;abac --show&quot;. The preferences open next: keep &quot;Set this key in GNOME&apos;s keyboard settings&quot; ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome on GNOME, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;). The quoted checkbox is the text of GnomeShortcutCheckbox.</extracomment>
        <translation>Bienvenue dans Abac, la calculatrice qui attend en arrière-plan que vous l’appeliez.

Sous GNOME, son raccourci est un raccourci des paramètres du clavier de GNOME, qui lance la commande «&#xa0;abac --show&#xa0;». Les préférences s’ouvrent ensuite&#xa0;: laissez «&#xa0;Définir cette touche dans les paramètres du clavier de GNOME&#xa0;» coché et appuyez sur OK, et %1 fera apparaître la calculatrice dans n’importe quelle application. Tapez un calcul comme 12*(3+4) et appuyez sur Entrée. Ctrl+C copie le résultat&#x202f;; la fenêtre se masque ensuite d’elle-même.

Dans les préférences, vous pouvez aussi choisir un autre raccourci, l’endroit où la fenêtre apparaît et la façon d’afficher les nombres. Plus tard, vous les retrouverez d’un clic droit sur la calculatrice.</translation>
    </message>
    <message id="WelcomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Bienvenue dans Abac, la calculatrice qui attend en arrière-plan que vous l’appeliez.

Appuyez sur %1 dans n’importe quelle application pour la faire apparaître, tapez un calcul comme 12*(3+4) et appuyez sur Entrée. Ctrl+C copie le résultat&#x202f;; la fenêtre se masque ensuite d’elle-même.

Les préférences s’ouvrent ensuite&#xa0;: vous pouvez y choisir un autre raccourci, l’endroit où la fenêtre apparaît et la façon d’afficher les nombres. Plus tard, vous les retrouverez d’un clic droit sur la calculatrice.</translation>
    </message>
    <message id="WelcomeNoHotKeyText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome where the hot key does not work. %1 is the hot key (&quot;Super+Alt+C&quot;), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).</extracomment>
        <translation>Bienvenue dans Abac, la calculatrice qui attend en arrière-plan que vous l’appeliez.

Son raccourci, %1, ne fonctionne pas ici&#xa0;: %2. Pour faire apparaître Abac, associez une touche à la commande «&#xa0;abac --show&#xa0;» dans les paramètres du clavier du bureau. Tapez ensuite un calcul comme 12*(3+4) et appuyez sur Entrée. Ctrl+C copie le résultat&#x202f;; la fenêtre se masque ensuite d’elle-même.

Les préférences s’ouvrent ensuite&#xa0;: vous pouvez y choisir un autre raccourci, l’endroit où la fenêtre apparaît et la façon d’afficher les nombres. Plus tard, vous les retrouverez d’un clic droit sur la calculatrice.</translation>
    </message>
    <message id="GuideNotInstalled">
        <source>the user&apos;s guide %1 is not installed.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the guide&apos;s file name.</extracomment>
        <translation>le guide de l’utilisateur %1 n’est pas installé.</translation>
    </message>
    <message id="HelpNoOpener">
        <source>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</source>
        <extracomment>Why Help opened nothing, in HelpNotOpened</extracomment>
        <translation>aucun programme ne peut l’ouvrir (xdg-open, du paquet xdg-utils, n’est pas installé)</translation>
    </message>
    <message id="HelpNotOpened">
        <source>Abac could not open its user&apos;s guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</source>
        <extracomment>An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener&apos;s own words), %2 the guide&apos;s path.</extracomment>
        <translation>Abac n’a pas pu ouvrir son guide de l’utilisateur&#xa0;: %1.

Le guide est le fichier PDF %2. Ouvrez-le avec n’importe quel lecteur PDF, ou installez-en un (et xdg-utils s’il manque) pour l’ouvrir depuis Aide.</translation>
    </message>
    <message id="HistoryNotKept">
        <source>the history could not be kept in %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why.</extracomment>
        <translation>l’historique n’a pas pu être conservé dans %1&#xa0;: %2</translation>
    </message>
    <message id="KeptHistoryNotDeleted">
        <source>the kept history %1 could not be deleted.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file.</extracomment>
        <translation>l’historique conservé %1 n’a pas pu être supprimé.</translation>
    </message>
    <message id="BusObjectsTaken">
        <source>the objects %1 and %2 are taken on this connection</source>
        <extracomment>Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.</extracomment>
        <translation>les objets %1 et %2 sont déjà pris sur cette connexion</translation>
    </message>
    <message id="SelectionHoldsNothing">
        <source>the selection holds nothing to calculate</source>
        <extracomment>Why the desktop&apos;s selection gave no result</extracomment>
        <translation>la sélection ne contient rien à calculer</translation>
    </message>
    <message id="TextTooLong">
        <source>the text is longer than %1 bytes</source>
        <extracomment>Why a text handed to the calculator was refused. %1 is a number of bytes.</extracomment>
        <translation>le texte fait plus de %1 octets</translation>
    </message>
    <message id="NothingSelected">
        <source>nothing is selected</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>rien n’est sélectionné</translation>
    </message>
    <message id="SelectionHoldsNoText">
        <source>the selection holds no text</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>la sélection ne contient pas de texte</translation>
    </message>
    <message id="SelectionTimedOut">
        <source>the program that holds the selection did not hand it over within %1 s</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate. %1 is a number of seconds.</extracomment>
        <translation>le programme qui détient la sélection ne l’a pas transmise en %1&#xa0;s</translation>
    </message>
    <message id="NoDisplayForSelection">
        <source>there is no X display to read the selection from</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>il n’y a pas d’affichage X où lire la sélection</translation>
    </message>
    <message id="TextHoldsNothing">
        <source>the text holds nothing to calculate</source>
        <extracomment>Why a text handed to the calculator gave no result</extracomment>
        <translation>le texte ne contient rien à calculer</translation>
    </message>
    <message id="CopiedText">
        <source>Copied</source>
        <extracomment>The calculator&apos;s caption for a second after a copy</extracomment>
        <translation>Copié</translation>
    </message>
    <message id="PreferencesText">
        <source>Preferences…</source>
        <extracomment>The calculator&apos;s caption that opens the preferences when clicked</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message id="HotKeyStays">
        <source>%1; the hot key stays %2.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays.</extracomment>
        <translation>%1&#x202f;; le raccourci reste %2.</translation>
    </message>
    <message id="HotKeyNotRegistered">
        <source>the hot key could not be registered: %1. Choose another one in the preferences, or bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>le raccourci n’a pas pu être enregistré&#xa0;: %1. Choisissez-en un autre dans les préférences, ou associez une touche à la commande «&#xa0;abac --show&#xa0;» dans les paramètres du clavier du bureau.</translation>
    </message>
    <message id="NoHotKeyAdvice">
        <source>no global hot key: %1. Bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings to call the calculator up.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the desktop gives no hot key.</extracomment>
        <translation>pas de raccourci global&#xa0;: %1. Associez une touche à la commande «&#xa0;abac --show&#xa0;» dans les paramètres du clavier du bureau pour faire apparaître la calculatrice.</translation>
    </message>
    <message id="NoGlobalHotKeys">
        <source>this desktop offers no global hot keys</source>
        <extracomment>Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences</extracomment>
        <translation>ce bureau n’offre pas de raccourcis globaux</translation>
    </message>
    <message id="NoDisplay">
        <source>no X11 display to show the calculator on (is DISPLAY set?).
abac --calculate works without one; see abac --help.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>pas d’affichage X11 où montrer la calculatrice (DISPLAY est-il défini&#x202f;?).
abac --calculate fonctionne sans&#x202f;; voir abac --help.</translation>
    </message>
    <message id="WaylandDeclined">
        <source>QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its corner or kept above other windows; the calculator runs on X11 (XWayland) instead.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>QT_QPA_PLATFORM demande Wayland, mais une fenêtre Wayland ne peut être ni placée dans son coin ni maintenue au-dessus des autres fenêtres&#x202f;; la calculatrice fonctionne donc sous X11 (XWayland).</translation>
    </message>
    <message id="WaylandWindow">
        <source>no X11 display (XWayland): the calculator runs as a Wayland window, which the desktop places where it likes and may cover with other windows.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>pas d’affichage X11 (XWayland)&#xa0;: la calculatrice fonctionne comme une fenêtre Wayland, que le bureau place où il veut et peut recouvrir d’autres fenêtres.</translation>
    </message>
    <message id="InvalidSystemVersion">
        <source>Abac needs a newer Qt than the one installed (6.4 or later).</source>
        <extracomment>An alert at start-up when the installed Qt is too old</extracomment>
        <translation>Abac a besoin d’une version de Qt plus récente que celle qui est installée (6.4 ou ultérieure).</translation>
    </message>
    <message id="RunningDoesNotAnswer">
        <source>the calculator running in this session does not answer: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the bus library&apos;s words.</extracomment>
        <translation>la calculatrice lancée dans cette session ne répond pas&#xa0;: %1</translation>
    </message>
    <message id="BusNameHeld">
        <source>another calculator holds the session bus name but does not answer; other programs cannot reach this one.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>une autre calculatrice détient le nom sur le bus de session mais ne répond pas&#x202f;; les autres programmes ne peuvent pas joindre celle-ci.</translation>
    </message>
    <message id="NoSessionBus">
        <source>no session bus (%1); other programs cannot reach the calculator.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (the bus library&apos;s words).</extracomment>
        <translation>pas de bus de session (%1)&#x202f;; les autres programmes ne peuvent pas joindre la calculatrice.</translation>
    </message>
    <message id="CannotStart">
        <source>cannot start %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message id="CannotStartProgram">
        <source>cannot start %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program.</extracomment>
        <translation>impossible de lancer %1</translation>
    </message>
    <message id="TextRefused">
        <source>the calculator refused the text: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the calculator&apos;s reason.</extracomment>
        <translation>la calculatrice a refusé le texte&#xa0;: %1</translation>
    </message>
    <message id="NothingCalculated">
        <source>nothing calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NothingSelected, ...).</extracomment>
        <translation>rien n’a été calculé&#xa0;: %1</translation>
    </message>
    <message id="NoCalculatorReached">
        <source>no running calculator can be reached: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NoBusToReach, ...).</extracomment>
        <translation>aucune calculatrice lancée n’est joignable&#xa0;: %1</translation>
    </message>
    <message id="CallHelperOnly">
        <source>abac-call: started by abac for the running calculator only</source>
        <extracomment>On standard error when abac-call, the helper of abac, is started by hand</extracomment>
        <translation>abac-call&#xa0;: lancé par abac pour la calculatrice en cours d’exécution seulement</translation>
    </message>
    <message id="CommandLineUsage">
        <source>Usage: abac [OPTION]
A pop-up calculator for the keyboard. Started without options, it waits in the
background until its hot key (Super+Alt+C unless changed) shows it.

  --calculate [TEXT]  calculate TEXT, or each line of standard input, with your
                      settings and key bindings, and print one result per line
  --preferences       open the preferences window of the running calculator,
                      or start the calculator with it open

These ask the running calculator, over the session bus:
  --show [TEXT]          show the calculator, with TEXT typed in when given
  --show-selection       show the calculator with the selected text typed in
  --calculate-selection  show the calculator with the selected text calculated
  --replace-selection    calculate the selected text, put the result on the
                         clipboard (to paste over the selection) and print it
The selected text is the desktop&apos;s primary selection: whatever is selected
in any program (the clipboard where the desktop has no primary selection).

  --help              show this help and exit
  --version           show the version and exit

Texts are read as other programs write them: the multiplication sign and dot
stand for *, the division sign and slash for /, the minus sign (U+2212) for -
(hyphens and dashes do not), digits of other scripts for 0-9, and spaces may
stand between the parts of an expression. Where the result is not shown
(--calculate, --replace-selection), a text is calculated only when every
character in it counts: a character that changes nothing (a letter that is no
key binding, a second operator), a space between the digits of one number, a
thousands separator where no thousands end, or a text that does not end in a
result is refused, and standard error names the character and its place.

Exit status: 0 on success, 1 when the calculator cannot start or no running
calculator can be reached, 2 on a usage error, 3 when a text was refused: not
an expression, longer than 1 MiB, or past one of the calculator&apos;s limits (a
refused line of --calculate is answered by an empty line, and standard error
says which line and why), 4 when --replace-selection found nothing to
calculate (nothing selected, no text or only spaces in the selection, or the
program holding it did not hand it over within a second; the clipboard is
left alone), 74 when the input cannot be read or the results cannot be
written.
</source>
        <extracomment>The text of abac --help. Keep the option names and the exit statuses as they are, the lines within 80 columns and the option texts aligned. TEXT and OPTION may be named as your language&apos;s GNU tools name them; TooManyTexts says TEXT with the same word.</extracomment>
        <translation>Utilisation&#xa0;: abac [OPTION]
Une calculatrice pour le clavier, qui apparaît sur demande. Lancée sans option,
elle attend en arrière-plan que son raccourci (Super+Alt+C, sauf changement)
l’affiche.

  --calculate [TEXTE]  calculer TEXTE, ou chaque ligne de l’entrée standard,
                       avec vos paramètres et vos associations de touches, et
                       écrire un résultat par ligne
  --preferences        ouvrir les préférences de la calculatrice en cours
                       d’exécution, ou lancer la calculatrice avec elles

Ces options s’adressent à la calculatrice en cours, par le bus de session&#xa0;:
  --show [TEXTE]         afficher la calculatrice, avec TEXTE tapé s’il est
                         donné
  --show-selection       afficher la calculatrice avec le texte sélectionné
                         tapé
  --calculate-selection  afficher la calculatrice avec le texte sélectionné
                         calculé
  --replace-selection    calculer le texte sélectionné, mettre le résultat
                         dans le presse-papiers (pour le coller sur la
                         sélection) et l’écrire
Le texte sélectionné est la sélection primaire du bureau&#xa0;: ce qui est
sélectionné dans n’importe quel programme (le presse-papiers là où le bureau
n’a pas de sélection primaire).

  --help               afficher cette aide et quitter
  --version            afficher la version et quitter

Les textes sont lus comme les autres programmes les écrivent&#xa0;: le signe de
multiplication et le point médian valent *, le signe de division et la barre
oblique /, le signe moins (U+2212) - (pas les traits d’union ni les tirets),
les chiffres d’autres écritures 0-9, et des espaces peuvent séparer les
parties d’une expression. Là où le résultat n’est pas affiché (--calculate,
--replace-selection), un texte n’est calculé que si chacun de ses caractères
compte&#xa0;: un caractère qui ne change rien (une lettre sans association de
touche, un second opérateur), une espace entre les chiffres d’un même nombre,
un séparateur de milliers là où ne finit aucun millier, ou un texte qui ne
finit pas sur un résultat est refusé, et la sortie d’erreur nomme le
caractère et sa place.

Code de retour&#xa0;: 0 en cas de succès, 1 si la calculatrice ne peut pas
démarrer ou si aucune calculatrice en cours n’est joignable, 2 en cas
d’utilisation incorrecte, 3 si un texte a été refusé&#xa0;: pas une expression,
plus de 1&#xa0;Mio, ou au-delà d’une des limites de la calculatrice (une ligne
refusée de --calculate reçoit une ligne vide en réponse, et la sortie
d’erreur dit laquelle et pourquoi), 4 si --replace-selection n’a rien trouvé
à calculer (rien de sélectionné, pas de texte ou seulement des espaces dans
la sélection, ou le programme qui la détient ne l’a pas transmise dans la
seconde&#x202f;; le presse-papiers reste intact), 74 si l’entrée ne peut pas être
lue ou si les résultats ne peuvent pas être écrits.
</translation>
    </message>
    <message id="UnknownOption">
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is what the user typed.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message id="TooManyTexts">
        <source>&apos;%1&apos; takes at most one TEXT; quote it</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option; TEXT as in the help.</extracomment>
        <translation>«&#xa0;%1&#xa0;» prend au plus un TEXTE&#x202f;; mettez-le entre guillemets</translation>
    </message>
    <message id="UnwantedArgument">
        <source>&apos;%1&apos; takes no argument</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne prend pas d’argument</translation>
    </message>
    <message id="HistoryTitle">
        <source>Abac History</source>
        <extracomment>The history panel&apos;s window title</extracomment>
        <translation>Historique d’Abac</translation>
    </message>
    <message id="NoBusToReach">
        <source>there is no session bus (%1)</source>
        <extracomment>Why no running calculator can be reached. %1 is the bus library&apos;s words.</extracomment>
        <translation>il n’y a pas de bus de session (%1)</translation>
    </message>
    <message id="AbacViewMemory">
        <source>Memory: %1</source>
        <extracomment>What a screen reader says of the memory marker. %1 is the number in the memory.</extracomment>
        <translation>Mémoire&#xa0;: %1</translation>
    </message>
    <message id="AbacViewLocked">
        <source>Locked: stays open</source>
        <extracomment>What a screen reader says of a locked calculator, which does not hide by itself</extracomment>
        <translation>Verrouillée&#xa0;: reste ouverte</translation>
    </message>
    <message id="AbacViewStatusSeparator">
        <source>, </source>
        <extracomment>What a screen reader says between the parts of the calculator&apos;s state</extracomment>
        <translation>, </translation>
    </message>
    <message id="AbacViewBindings">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the list of key bindings shown in the calculator</extracomment>
        <translation>Associations de touches</translation>
    </message>
    <message id="AbacViewMemoryCleared">
        <source>Memory cleared</source>
        <extracomment>What a screen reader says when the memory was cleared</extracomment>
        <translation>Mémoire effacée</translation>
    </message>
    <message id="AbacViewUnlocked">
        <source>Unlocked</source>
        <extracomment>What a screen reader says when the lock was taken off</extracomment>
        <translation>Déverrouillée</translation>
    </message>
    <message id="AbacViewName">
        <source>Abac</source>
        <extracomment>What a screen reader calls the calculator&apos;s display: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="HistoryTextName">
        <source>History</source>
        <extracomment>What a screen reader calls the history panel&apos;s text</extracomment>
        <translation>Historique</translation>
    </message>
    <message id="CtrlCellOn">
        <source>With Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is ticked</extracomment>
        <translation>Avec Ctrl</translation>
    </message>
    <message id="CtrlCellOff">
        <source>Without Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is not ticked</extracomment>
        <translation>Sans Ctrl</translation>
    </message>
    <message id="BindingTableName">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the key bindings&apos; table in the preferences</extracomment>
        <translation>Associations de touches</translation>
    </message>
    <message id="PlaceGroupName">
        <source>Place</source>
        <extracomment>What a screen reader calls the group of the window&apos;s five places in the preferences</extracomment>
        <translation>Position</translation>
    </message>
    <message id="DesktopGenericName">
        <source>Calculator</source>
        <extracomment>The menu entry&apos;s GenericName: the kind of program, as menus list it</extracomment>
        <translation>Calculatrice</translation>
    </message>
    <message id="DesktopKeywords">
        <source>calculator;arithmetic;math;pop-up;hotkey;</source>
        <extracomment>The menu entry&apos;s Keywords: words a search in the menu finds it by, each followed by a semicolon; keep the English ones that users of the language type too</extracomment>
        <translation>calculatrice;calcul;arithmétique;mathématiques;raccourci;calculator;</translation>
    </message>
    <message id="DesktopShowAction">
        <source>Show the Calculator</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message id="DesktopPreferencesAction">
        <source>Preferences</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Préférences</translation>
    </message>
    <message id="MetainfoSummary">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The one-line summary software centres show under the name</extracomment>
        <translation>Calculatrice rapide au clavier</translation>
    </message>
    <message id="MetainfoIntroduction">
        <source>Abac waits in the background. A global hot key brings up a borderless, translucent window; you type an expression straight on the keyboard, press Return, copy the result, and the window hides again by itself.</source>
        <extracomment>The description in software centres, its first paragraph</extracomment>
        <translation>Abac attend en arrière-plan. Un raccourci global fait apparaître une fenêtre translucide sans bordure&#x202f;; vous tapez une expression directement au clavier, appuyez sur Entrée, copiez le résultat, et la fenêtre se masque d’elle-même.</translation>
    </message>
    <message id="MetainfoMemory">
        <source>A memory register and a history browsed with the arrow keys</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Une mémoire et un historique que l’on parcourt avec les flèches</translation>
    </message>
    <message id="MetainfoBindings">
        <source>Key bindings, macros and scientific functions of your own choosing</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Associations de touches, macros et fonctions scientifiques à votre convenance</translation>
    </message>
    <message id="MetainfoNumbers">
        <source>Numbers shown in your locale&apos;s format, exactly as they are read back</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Des nombres au format de votre région, relus exactement comme ils s’affichent</translation>
    </message>
    <message id="MetainfoCommandLine">
        <source>The same calculator for scripts and editors on the command line</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>La même calculatrice en ligne de commande, pour les scripts et les éditeurs</translation>
    </message>
    <message id="FadeNone">
        <source>No fading</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Sans fondu</translation>
    </message>
    <message id="FadeIn">
        <source>Fade in only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fondu à l’apparition seulement</translation>
    </message>
    <message id="FadeOut">
        <source>Fade out only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fondu à la disparition seulement</translation>
    </message>
    <message id="FadeInAndOut">
        <source>Fade in and out</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fondu à l’apparition et à la disparition</translation>
    </message>
    <message id="PreferencesTitle">
        <source>Abac Preferences</source>
        <extracomment>The preferences window&apos;s title</extracomment>
        <translation>Préférences d’Abac</translation>
    </message>
    <message id="WindowGroup">
        <source>Calculator window</source>
        <extracomment>A group of the preferences: where and how the calculator window shows</extracomment>
        <translation>Fenêtre de la calculatrice</translation>
    </message>
    <message id="PlaceTopLeft">
        <source>Top left</source>
        <extracomment>One of the calculator window&apos;s five places on the screen, a button&apos;s tooltip</extracomment>
        <translation>En haut à gauche</translation>
    </message>
    <message id="PlaceTopRight">
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="PlaceCentre">
        <source>Centre</source>
        <translation>Au centre</translation>
    </message>
    <message id="PlaceBottomLeft">
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="PlaceBottomRight">
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="PlaceCaption">
        <source>Place:</source>
        <extracomment>Before the five buttons of the calculator window&apos;s places</extracomment>
        <translation>Position&#xa0;:</translation>
    </message>
    <message id="OpacityCaption">
        <source>Opacity of the &amp;boxes:</source>
        <extracomment>Before the slider of the calculator&apos;s boxes&apos; opacity</extracomment>
        <translation>Opac&amp;ité des cadres&#xa0;:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideAfterCaption">
        <source>&amp;Hide after:</source>
        <extracomment>Before the slider of the time without keys after which the calculator hides</extracomment>
        <translation>&amp;Masquer après&#xa0;:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="FadingCaption">
        <source>&amp;Fading:</source>
        <extracomment>Before the list of fades: whether the calculator fades in and out</extracomment>
        <translation>&amp;Fondu&#xa0;:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HotKeyGroup">
        <source>Hot key</source>
        <extracomment>A group of the preferences: the global key that shows the calculator</extracomment>
        <translation>Raccourci clavier</translation>
    </message>
    <message id="HotKeyFieldTip">
        <source>Click here and press the key that shows the calculator</source>
        <extracomment>The hot key field&apos;s tooltip</extracomment>
        <translation>Cliquez ici et appuyez sur la touche qui affiche la calculatrice</translation>
    </message>
    <message id="HotKeyHint">
        <source>Click the field and press the key that brings up the calculator.</source>
        <extracomment>Under the hot key field</extracomment>
        <translation>Cliquez dans le champ et appuyez sur la touche qui fera apparaître la calculatrice.</translation>
    </message>
    <message id="BehaviourGroup">
        <source>Behaviour</source>
        <extracomment>A group of the preferences: what the calculator does</extracomment>
        <translation>Comportement</translation>
    </message>
    <message id="ClearOnHideCheckbox">
        <source>Cl&amp;ear the calculator when it hides</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>&amp;Effacer la calculatrice quand elle se masque</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideOnCopyCheckbox">
        <source>Hide after co&amp;pying the result</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>Masquer après la co&amp;pie du résultat</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="CalculateWhileTypingCheckbox">
        <source>Calculate &amp;while typing</source>
        <extracomment>A checkbox of the preferences: results show as the expression is typed</extracomment>
        <translation>&amp;Calculer pendant la saisie</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowBindingsCheckbox">
        <source>Show the &amp;key bindings in the calculator</source>
        <extracomment>A checkbox of the preferences: the calculator lists its key bindings</extracomment>
        <translation>Afficher les associations de &amp;touches dans la calculatrice</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowTrayIconCheckbox">
        <source>Show the &amp;tray icon</source>
        <extracomment>A checkbox of the preferences: the icon in the desktop&apos;s tray (notification area)</extracomment>
        <translation>Afficher l’icône dans la &amp;zone de notification</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="StartAtLoginCheckbox">
        <source>Start Abac at &amp;login</source>
        <extracomment>A checkbox of the preferences: the calculator starts when the user logs in</extracomment>
        <translation>&amp;Lancer Abac à l’ouverture de session</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeepHistoryCheckbox">
        <source>Keep the history when Abac &amp;quits</source>
        <extracomment>A checkbox of the preferences: the history is kept for the next start</extracomment>
        <translation>Garder l’&amp;historique quand Abac se ferme</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="NoTrayNote">
        <source>(no tray is running)</source>
        <extracomment>Beside ShowTrayIconCheckbox while the desktop has no tray</extracomment>
        <translation>(aucune zone de notification)</translation>
    </message>
    <message id="NoTrayExplained">
        <source>No tray is running on this desktop, so the icon cannot be shown; it appears as soon as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator support, adds one.</source>
        <extracomment>NoTrayNote&apos;s tooltip</extracomment>
        <translation>Aucune zone de notification n’est active sur ce bureau, l’icône ne peut donc pas s’afficher&#x202f;; elle apparaît dès qu’une zone de notification démarre. Sous GNOME, une extension pour les icônes de notification, comme AppIndicator Support, en ajoute une.</translation>
    </message>
    <message id="NumbersGroup">
        <source>Numbers</source>
        <extracomment>A group of the preferences: how numbers are shown</extracomment>
        <translation>Nombres</translation>
    </message>
    <message id="DecimalPlacesCaption">
        <source>&amp;Decimal places, at most:</source>
        <extracomment>Before the list of the largest number of digits after the decimal separator</extracomment>
        <translation>&amp;Décimales, au plus&#xa0;:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="GroupThousandsCheckbox">
        <source>&amp;Group thousands</source>
        <extracomment>A checkbox of the preferences: thousands separators in the numbers shown</extracomment>
        <translation>&amp;Grouper les milliers</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="SampleCaption">
        <source>Sample:</source>
        <extracomment>Before a number shown as the settings above it would show it</extracomment>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message id="ScientificNever">
        <source>Never</source>
        <extracomment>The first choice of the scientific notation list</extracomment>
        <translation>Jamais</translation>
    </message>
    <message id="ScientificCaption">
        <source>&amp;Scientific notation:</source>
        <extracomment>Before the list of when results are shown as a number times a power of ten</extracomment>
        <translation>&amp;Notation scientifique&#xa0;:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyBindingsGroup">
        <source>Key bindings</source>
        <extracomment>A group of the preferences: the table of keys and what they do</extracomment>
        <translation>Associations de touches</translation>
    </message>
    <message id="ContactButton">
        <source>Contact</source>
        <extracomment>A button of the preferences that writes an e-mail to the makers</extracomment>
        <translation>Contact</translation>
    </message>
    <message id="WebsiteButton">
        <source>Website</source>
        <extracomment>A button of the preferences that opens the makers&apos; website</extracomment>
        <translation>Site web</translation>
    </message>
    <message id="DonateButton">
        <source>Donate</source>
        <extracomment>A button of the preferences that opens the makers&apos; donation page</extracomment>
        <translation>Faire un don</translation>
    </message>
    <message id="HotKeyFallback">
        <source>bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings</source>
        <extracomment>The other way to call the calculator up, the last part of HotKeyUnavailableText, HotKeyKeptText and HotKeyNotWorkingText</extracomment>
        <translation>associez une touche à la commande «&#xa0;abac --show&#xa0;» dans les paramètres du clavier du bureau</translation>
    </message>
    <message id="HotKeyUnavailableText">
        <source>Abac cannot set a hot key here: %1. To call it up with a key, %2.</source>
        <extracomment>In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.</extracomment>
        <translation>Abac ne peut pas définir de raccourci ici&#xa0;: %1. Pour l’appeler d’une touche, %2.</translation>
    </message>
    <message id="HotKeyNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK, or %2.</source>
        <extracomment>In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2 HotKeyFallback.</extracomment>
        <translation>Le raccourci ne fonctionne pas&#xa0;: %1. Choisissez une autre touche ou d’autres modificateurs et appuyez sur OK, ou %2.</translation>
    </message>
    <message id="OpacityValue">
        <source>%1 %</source>
        <extracomment>Beside the opacity slider. %1 is a number from 10 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="HideNever">
        <source>never</source>
        <extracomment>Beside the hide slider at its end: the calculator never hides by itself</extracomment>
        <translation>jamais</translation>
    </message>
    <message id="HideAfterSeconds" numerus="yes">
        <source>%n s</source>
        <extracomment>Beside the hide slider: %n seconds, in the unit&apos;s short form</extracomment>
        <translation>
            <numerusform>%n&#xa0;s</numerusform>
            <numerusform>%n&#xa0;s</numerusform>
        </translation>
    </message>
    <message id="SettingsNotSavedText">
        <source>Abac could not save the settings to %1, so they last only until Abac quits. Press OK to try again.</source>
        <extracomment>In the preferences after OK. %1 is the settings file.</extracomment>
        <translation>Abac n’a pas pu enregistrer les paramètres dans %1&#x202f;; ils ne valent donc que jusqu’à la fermeture d’Abac. Appuyez sur OK pour réessayer.</translation>
    </message>
    <message id="ShortcutNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK.</source>
        <extracomment>In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>Le raccourci ne fonctionne pas&#xa0;: %1. Choisissez une autre touche ou d’autres modificateurs et appuyez sur OK.</translation>
    </message>
    <message id="StartAtLoginNotChanged">
        <source>the start at login could not be changed: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>le lancement à l’ouverture de session n’a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message id="GnomeShortcutNotRemoved">
        <source>the shortcut could not be taken out of GNOME&apos;s keyboard settings: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>le raccourci n’a pas pu être retiré des paramètres du clavier de GNOME&#xa0;: %1</translation>
    </message>
    <message id="NoHomeForLoginEntry">
        <source>there is no home folder to keep the entry in</source>
        <extracomment>Why the start at login could not be set</extracomment>
        <translation>il n’y a pas de dossier personnel où placer l’entrée</translation>
    </message>
    <message id="LockFolderNotOwn">
        <source>%1 is not a private folder of this user&apos;s: the calculator keeps no locks there and starts without them. Set XDG_RUNTIME_DIR to a private folder of the user&apos;s.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a folder.</extracomment>
        <translation>%1 n’est pas un dossier privé de cet utilisateur&#x202f;: la calculatrice n’y garde pas ses verrous et démarre sans eux. Définissez XDG_RUNTIME_DIR sur un dossier privé de l’utilisateur.</translation>
    </message>
</context>
</TS>
