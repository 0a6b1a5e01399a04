<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ActionHide">
        <source>Hide</source>
        <extracomment>The name of a key binding&apos;s action</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message id="ActionClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="ActionLock">
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message id="ActionQuit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="ActionStoreMemory">
        <source>Store memory</source>
        <translation>Guardar en memoria</translation>
    </message>
    <message id="ActionGetMemory">
        <source>Recall memory</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message id="ActionClearMemory">
        <source>Clear memory</source>
        <translation>Borrar memoria</translation>
    </message>
    <message id="ActionTan">
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message id="ActionAtan">
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message id="ActionTanh">
        <source>Hyperbolic tangent</source>
        <translation>Tangente hiperbólica</translation>
    </message>
    <message id="ActionSin">
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message id="ActionAsin">
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message id="ActionSinh">
        <source>Hyperbolic sine</source>
        <translation>Seno hiperbólico</translation>
    </message>
    <message id="ActionCos">
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message id="ActionAcos">
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message id="ActionCosh">
        <source>Hyperbolic cosine</source>
        <translation>Coseno hiperbólico</translation>
    </message>
    <message id="ActionSqrt">
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message id="ActionLn">
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message id="ActionLog2">
        <source>Base-2 logarithm</source>
        <translation>Logaritmo en base 2</translation>
    </message>
    <message id="ActionLog10">
        <source>Base-10 logarithm</source>
        <translation>Logaritmo en base 10</translation>
    </message>
    <message id="ActionPi">
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message id="ActionShowHideHistory">
        <source>Show or hide the history</source>
        <translation>Mostrar u ocultar el historial</translation>
    </message>
    <message id="KeyClear">
        <source>Clear</source>
        <extracomment>The Clear key of a keypad (where others have NumLock), as the desktop names it</extracomment>
        <translation>Limpiar</translation>
    </message>
    <message id="KeyDelete">
        <source>Delete</source>
        <extracomment>The forward Delete key, as the desktop names it</extracomment>
        <translation>Supr</translation>
    </message>
    <message id="KeyEscape">
        <source>Escape</source>
        <extracomment>The Escape key, as the desktop names it</extracomment>
        <translation>Esc</translation>
    </message>
    <message id="BindingWithCtrl">
        <source>Ctrl %1: %2</source>
        <extracomment>A key binding in the calculator&apos;s list: %1 the key pressed with Ctrl, %2 what it does</extracomment>
        <translation>Ctrl %1: %2</translation>
    </message>
    <message id="Binding">
        <source>%1: %2</source>
        <extracomment>A key binding in the calculator&apos;s list: %1 the key, %2 what it does</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="BindingsUnreadable">
        <source>the stored key bindings (&quot;Actions&quot;) cannot be read; using the standard bindings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. &quot;Actions&quot; is the setting&apos;s name in the file.</extracomment>
        <translation>no se pueden leer las asociaciones de teclas guardadas («Actions»); se usan las asociaciones estándar.</translation>
    </message>
    <message id="FileIsLink">
        <source>it is a symbolic link</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>es un enlace simbólico</translation>
    </message>
    <message id="FileNotRegular">
        <source>it is not a regular file</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message id="FileTooLarge">
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a file of the user&apos;s was not read. %1 is a number of bytes.</extracomment>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message id="NotASetting">
        <source>line %1 is not a setting</source>
        <extracomment>Why the settings file could not be read. %1 is a line number.</extracomment>
        <translation>la línea %1 no es un ajuste</translation>
    </message>
    <message id="NoHomeForSettings">
        <source>there is no home directory for the settings (HOME is not set and the user has none in the password database); using the default settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>no hay carpeta personal para la configuración (HOME no está definida y la base de datos de usuarios no indica ninguna); se usa la configuración predeterminada.</translation>
    </message>
    <message id="SettingsUnreadable">
        <source>the settings file %1 cannot be read: %2; using the default settings. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it cannot be read.</extracomment>
        <translation>no se puede leer el archivo de configuración %1: %2; se usa la configuración predeterminada. Se apartará con el nombre %1.bad (o el primer nombre libre entre .bad.1, .bad.2, …) la próxima vez que se guarde la configuración.</translation>
    </message>
    <message id="SettingsPartlyUnreadable">
        <source>the settings file %1 cannot be read: %2; using the settings that can be read. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>As SettingsUnreadable, where some of the settings could be read</extracomment>
        <translation>no se puede leer el archivo de configuración %1: %2; se usan los ajustes que sí se pueden leer. Se apartará con el nombre %1.bad (o el primer nombre libre entre .bad.1, .bad.2, …) la próxima vez que se guarde la configuración.</translation>
    </message>
    <message id="SettingsNotSavedNoHome">
        <source>the settings were not saved: there is no home directory</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>no se ha guardado la configuración: no hay carpeta personal</translation>
    </message>
    <message id="SettingsNotSaved">
        <source>the settings were not saved: %1; %2 keeps what it held</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why, %2 the settings file.</extracomment>
        <translation>no se ha guardado la configuración: %1; %2 conserva lo que tenía</translation>
    </message>
    <message id="SettingsKeptAside">
        <source>the settings file that could not be read is kept as %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file&apos;s new name.</extracomment>
        <translation>el archivo de configuración que no se pudo leer se conserva como %1</translation>
    </message>
    <message id="CannotMakeFolder">
        <source>cannot make the folder %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message id="CannotWriteIn">
        <source>cannot write in %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message id="CannotWriteFile">
        <source>cannot write %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message id="NotMovedAside">
        <source>%1 could not be moved aside: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 why.</extracomment>
        <translation>no se ha podido apartar %1: %2</translation>
    </message>
    <message id="CannotReplaceFile">
        <source>cannot replace %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message id="AsideNamesTaken">
        <source>every name from %1.bad to %1.bad.%2 is taken</source>
        <extracomment>Why a file that could not be read was not moved aside. %1 is the file, %2 a number.</extracomment>
        <translation>todos los nombres desde %1.bad hasta %1.bad.%2 están ocupados</translation>
    </message>
    <message id="LineTooLong">
        <source>line %1 not calculated: it is longer than %2 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 a number of bytes.</extracomment>
        <translation>línea %1 no calculada: ocupa más de %2 bytes</translation>
    </message>
    <message id="TextTooLongToCalculate">
        <source>the text not calculated: it is longer than %1 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is a number of bytes.</extracomment>
        <translation>texto no calculado: ocupa más de %1 bytes</translation>
    </message>
    <message id="LineNotCalculated">
        <source>line %1 not calculated: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 why (RefusedKey, ...).</extracomment>
        <translation>línea %1 no calculada: %2</translation>
    </message>
    <message id="TextNotCalculated">
        <source>the text not calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is why (RefusedKey, ...).</extracomment>
        <translation>texto no calculado: %1</translation>
    </message>
    <message id="CannotReadInput">
        <source>cannot read the standard input: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message id="HistoryDamaged">
        <source>it is damaged or not a history</source>
        <extracomment>Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside</extracomment>
        <translation>está dañado o no es un historial</translation>
    </message>
    <message id="HistoryNotRead">
        <source>the kept history %1 could not be read (%2), nor moved aside (%3); the history starts empty and is not kept in this run.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 why it could not be moved aside.</extracomment>
        <translation>no se ha podido leer el historial guardado %1 (%2) ni apartarlo (%3); el historial empieza vacío y no se guarda en esta ejecución.</translation>
    </message>
    <message id="HistoryMovedAside">
        <source>the kept history %1 could not be read (%2); it was moved to %3 and the history starts empty.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>no se ha podido leer el historial guardado %1 (%2); se ha movido a %3 y el historial empieza vacío.</translation>
    </message>
    <message id="NoHomeForHistory">
        <source>there is no home folder to keep it in</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>no hay carpeta personal donde guardarlo</translation>
    </message>
    <message id="HistoryFileLeftAlone">
        <source>the file there could not be read nor moved aside, and is left as it is</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>el archivo que hay allí no se ha podido leer ni apartar, y se deja como está</translation>
    </message>
    <message id="RefusedIncomplete">
        <source>the text ends before the expression is complete</source>
        <extracomment>Why a text from another program was not calculated</extracomment>
        <translation>el texto termina antes de que la expresión esté completa</translation>
    </message>
    <message id="CharacterShown">
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the character, %2 its code (&quot;U+0078&quot;)</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
    <message id="CharacterLineBreak">
        <source>a line break (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+000A&quot;)</extracomment>
        <translation>un salto de línea (%1)</translation>
    </message>
    <message id="CharacterTab">
        <source>a tab (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+0009&quot;)</extracomment>
        <translation>una tabulación (%1)</translation>
    </message>
    <message id="CharacterSpace">
        <source>a space (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+00A0&quot;)</extracomment>
        <translation>un espacio (%1)</translation>
    </message>
    <message id="RefusedChangesNothing">
        <source>character %1, %2, changes nothing in the expression</source>
        <extracomment>Why a text from another program was not calculated: %1 the character&apos;s place (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)</extracomment>
        <translation>el carácter %1, %2, no cambia nada en la expresión</translation>
    </message>
    <message id="RefusedJoinsNumbers">
        <source>character %1, %2, stands between the digits of one number</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>el carácter %1, %2, está entre las cifras de un mismo número</translation>
    </message>
    <message id="RefusedGrouping">
        <source>character %1, %2, is not where a thousands separator goes</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>el carácter %1, %2, no está donde va un separador de millares</translation>
    </message>
    <message id="RefusedAfterBracket">
        <source>character %1, %2, follows a closing bracket without an operator</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>el carácter %1, %2, sigue a un paréntesis de cierre sin operador</translation>
    </message>
    <message id="RefusedKey">
        <source>character %1, %2, is a key, not text</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>el carácter %1, %2, es una tecla, no texto</translation>
    </message>
    <message id="LimitNesting">
        <source>brackets and functions are nested more than %1 deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>los paréntesis y las funciones están anidados en más de %1 niveles</translation>
    </message>
    <message id="LimitDepth">
        <source>the end of the expression is nested more than %1 levels deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>el final de la expresión está anidado en más de %1 niveles</translation>
    </message>
    <message id="LimitNumberLength">
        <source>a number is longer than %1 characters</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>un número tiene más de %1 caracteres</translation>
    </message>
    <message id="CannotWriteResults">
        <source>cannot write the results: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>no se pueden escribir los resultados: %1</translation>
    </message>
    <message id="OpenerStatus">
        <source>xdg-open: status %1</source>
        <extracomment>Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.</extracomment>
        <translation>xdg-open: estado de salida %1</translation>
    </message>
    <message id="GnomeSettingsMissing">
        <source>GNOME&apos;s keyboard settings are not installed</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>la configuración de teclado de GNOME no está instalada</translation>
    </message>
    <message id="GnomeSettingsNotKept">
        <source>GNOME&apos;s settings are not kept on this system</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>este sistema no guarda la configuración de GNOME</translation>
    </message>
    <message id="KeyUnknownToGnome">
        <source>the hot key (key number %1) has no name GNOME knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>el atajo (tecla número %1) no tiene ningún nombre que GNOME conozca</translation>
    </message>
    <message id="HotKeyTakenBy">
        <source>%1 is taken by %2</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;), %2 the shortcut or program that has it.</extracomment>
        <translation>%1 ya está asignado a %2</translation>
    </message>
    <message id="GnomeShortcutNotSet">
        <source>it is not set in GNOME&apos;s keyboard settings</source>
        <extracomment>Why the hot key does not work on GNOME</extracomment>
        <translation>no está definido en la configuración de teclado de GNOME</translation>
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
        <translation>Mayús</translation>
    </message>
    <message id="PortalOffersNoShortcuts">
        <source>on this Wayland session the desktop portal offers no global shortcuts (%1)</source>
        <extracomment>Why the desktop gives no hot key. %1 is the portal&apos;s answer (PortalNoSession, ...).</extracomment>
        <translation>en esta sesión de Wayland el portal del escritorio no ofrece atajos globales (%1)</translation>
    </message>
    <message id="NoX11Display">
        <source>the application has no X11 display</source>
        <extracomment>Why the desktop gives no hot key</extracomment>
        <translation>la aplicación no tiene pantalla X11</translation>
    </message>
    <message id="DesktopComment">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The menu entry&apos;s Comment: what the program is, in a few words</extracomment>
        <translation>Calculadora emergente para el teclado</translation>
    </message>
    <message id="PortalShortcutDescription">
        <source>Show the calculator</source>
        <extracomment>The hot key&apos;s name in the desktop&apos;s own shortcut settings (KDE&apos;s System Settings)</extracomment>
        <translation>Mostrar la calculadora</translation>
    </message>
    <message id="PortalNoBus">
        <source>no D-Bus session bus</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>no hay bus de sesión de D-Bus</translation>
    </message>
    <message id="PortalNoVersion">
        <source>the portal reports no usable version</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>el portal no indica ninguna versión utilizable</translation>
    </message>
    <message id="PortalCannotListen">
        <source>cannot listen to the desktop portal&apos;s answers</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>no se pueden escuchar las respuestas del portal del escritorio</translation>
    </message>
    <message id="PortalRefused">
        <source>the desktop portal refused %1: %2</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method, %2 its words.</extracomment>
        <translation>el portal del escritorio ha rechazado %1: %2</translation>
    </message>
    <message id="PortalNoAnswer">
        <source>the desktop portal did not answer %1</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>el portal del escritorio no ha respondido a %1</translation>
    </message>
    <message id="PortalDeclined">
        <source>the shortcut was declined on the desktop</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>se ha rechazado el atajo en el escritorio</translation>
    </message>
    <message id="PortalNoShortcuts">
        <source>the desktop portal opened no shortcut session (this desktop does not seem to provide global shortcuts)</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>el portal del escritorio no ha abierto ninguna sesión de atajos (parece que este escritorio no ofrece atajos globales)</translation>
    </message>
    <message id="PortalEndedUnanswered">
        <source>the desktop portal ended %1 unanswered</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>el portal del escritorio ha terminado %1 sin respuesta</translation>
    </message>
    <message id="PortalCannotListenToSignals">
        <source>cannot listen to the desktop portal&apos;s shortcut signals</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>no se pueden escuchar las señales de atajos del portal del escritorio</translation>
    </message>
    <message id="KeyUnknownToPortal">
        <source>the hot key (key number %1) has no name the desktop portal knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>el atajo (tecla número %1) no tiene ningún nombre que el portal del escritorio conozca</translation>
    </message>
    <message id="PortalNoSession">
        <source>the desktop portal opened no shortcut session</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>el portal del escritorio no ha abierto ninguna sesión de atajos</translation>
    </message>
    <message id="PortalBoundNoKey">
        <source>the desktop bound no key for %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key as the portal names it.</extracomment>
        <translation>el escritorio no ha asignado ninguna tecla a %1</translation>
    </message>
    <message id="PortalKeepsItsKey">
        <source>the desktop keeps its own key for the shortcut (%1); change it in the desktop&apos;s keyboard settings</source>
        <extracomment>Why a hot key was not taken. %1 is the key the desktop keeps.</extracomment>
        <translation>el escritorio mantiene su propia tecla para el atajo (%1); cámbiela en la configuración de teclado del escritorio</translation>
    </message>
    <message id="PortalBoundNoShortcut">
        <source>the desktop portal bound no shortcut</source>
        <extracomment>Why a hot key was not taken</extracomment>
        <translation>el portal del escritorio no ha asignado ningún atajo</translation>
    </message>
    <message id="HotKeyNotTaken">
        <source>the desktop did not take %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>el escritorio no ha aceptado %1</translation>
    </message>
    <message id="KeyUnknownToX11">
        <source>the hot key (key number %1) has no X11 key</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>el atajo (tecla número %1) no tiene ninguna tecla X11</translation>
    </message>
    <message id="HotKeyTakenByAnotherProgram">
        <source>%1 is taken by another program</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>%1 ya está asignado a otro programa</translation>
    </message>
    <message id="AddActionButton">
        <source>&amp;Add</source>
        <extracomment>The button under the key bindings&apos; table that adds a binding</extracomment>
        <translation>Añadi&amp;r</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="RemoveActionButton">
        <source>&amp;Remove</source>
        <extracomment>The button under the key bindings&apos; table that removes the chosen binding</extracomment>
        <translation>&amp;Quitar</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyNone">
        <source>No key</source>
        <extracomment>The first choice of the binding table&apos;s key list: the binding has no key</extracomment>
        <translation>Ninguna tecla</translation>
    </message>
    <message id="ActionNone">
        <source>No action</source>
        <extracomment>The first choice of the binding table&apos;s action list: the binding does nothing</extracomment>
        <translation>Ninguna acción</translation>
    </message>
    <message id="ActionMacro">
        <source>Macro</source>
        <extracomment>A choice of the binding table&apos;s action list: the key types a text of its own</extracomment>
        <translation>Macro</translation>
    </message>
    <message id="ColumnKey">
        <source>Key</source>
        <extracomment>A column of the key bindings&apos; table in the preferences</extracomment>
        <translation>Tecla</translation>
    </message>
    <message id="ColumnCtrl">
        <source>Ctrl</source>
        <extracomment>A column of the key bindings&apos; table: whether the key is pressed with Ctrl</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message id="ColumnAction">
        <source>Action</source>
        <extracomment>A column of the key bindings&apos; table</extracomment>
        <translation>Acción</translation>
    </message>
    <message id="ColumnDescription">
        <source>Description</source>
        <extracomment>A column of the key bindings&apos; table: the binding&apos;s text in the calculator</extracomment>
        <translation>Descripción</translation>
    </message>
    <message id="ColumnMacro">
        <source>Macro</source>
        <extracomment>A column of the key bindings&apos; table: the text a macro types</extracomment>
        <translation>Macro</translation>
    </message>
    <message id="HotKeyFieldName">
        <source>Hot key</source>
        <extracomment>The hot key field&apos;s name for screen readers</extracomment>
        <translation>Atajo de teclado</translation>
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
        <translation>Abac: %1 muestra la calculadora</translation>
    </message>
    <message id="GnomeShortcutCheckbox">
        <source>Set this key in GNOME&apos;s keyboard settings</source>
        <extracomment>A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it</extracomment>
        <translation>Definir esta tecla en la configuración de teclado de GNOME</translation>
    </message>
    <message id="GnomeShortcutExplained">
        <source>On GNOME the hot key is a shortcut in GNOME&apos;s keyboard settings that runs &quot;abac --show&quot;. With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</source>
        <extracomment>Under GnomeShortcutCheckbox in the preferences on GNOME</extracomment>
        <translation>En GNOME, el atajo forma parte de la configuración de teclado de GNOME y ejecuta «abac --show». Con la casilla marcada, «Aceptar» lo define allí o lo cambia; sin marcar, «Aceptar» lo quita.</translation>
    </message>
    <message id="ScientificNotationItem">
        <source>Unless 1E-%1 &lt; x &lt; 1E%1</source>
        <extracomment>A choice of the preferences&apos; scientific notation list. %1 is a number of digits: results outside the range are shown as a number times a power of ten.</extracomment>
        <translation>Salvo si 1E-%1 &lt; x &lt; 1E%1</translation>
    </message>
    <message id="HotKeyKeptText">
        <source>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</source>
        <extracomment>In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays, %3 the other way to call the calculator up.</extracomment>
        <translation>%1, así que Abac mantiene su atajo %2. Para cambiarlo, elija una tecla libre y pulse «Aceptar», o %3.</translation>
    </message>
    <message id="ScientificNotationNeverRule">
        <source>Every result is shown in full, never as a number times a power of ten.</source>
        <extracomment>The scientific notation list&apos;s tooltip for Never</extracomment>
        <translation>Todos los resultados se muestran completos, nunca como un número por una potencia de diez.</translation>
    </message>
    <message id="ScientificNotationRule">
        <source>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</source>
        <extracomment>The scientific notation list&apos;s tooltip. %1 is the number of digits chosen.</extracomment>
        <translation>Los resultados de 1E%1 o más, los de 1E-%1 o menos, el 0 y los resultados negativos se muestran como un número por una potencia de diez; los demás, completos.</translation>
    </message>
    <message id="MenuShowCalculator">
        <source>Show Calculator</source>
        <extracomment>A command of the tray menu</extracomment>
        <translation>Mostrar la calculadora</translation>
    </message>
    <message id="MenuShowHistory">
        <source>Show History</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Mostrar el historial</translation>
    </message>
    <message id="MenuPreferences">
        <source>Preferences…</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message id="MenuHelp">
        <source>Help</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu: opens the user&apos;s guide</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message id="MenuQuit">
        <source>Quit</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="MenuCut">
        <source>Cut</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Cortar</translation>
    </message>
    <message id="MenuPaste">
        <source>Paste</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Pegar</translation>
    </message>
    <message id="WelcomeGnomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME&apos;s own keyboard settings, which runs the command &quot;abac --show&quot;. The preferences open next: keep &quot;Set this key in GNOME&apos;s keyboard settings&quot; ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome on GNOME, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;). The quoted checkbox is the text of GnomeShortcutCheckbox.</extracomment>
        <translation>Bienvenido a Abac, la calculadora que espera en segundo plano hasta que la llame.

En GNOME, su atajo forma parte de la propia configuración de teclado de GNOME y ejecuta el comando «abac --show». A continuación se abren las preferencias: deje marcada la casilla «Definir esta tecla en la configuración de teclado de GNOME» y pulse «Aceptar»: a partir de entonces, %1 mostrará la calculadora en cualquier aplicación. Escriba un cálculo como 12*(3+4) y pulse Intro. Ctrl+C copia el resultado; la ventana se vuelve a ocultar sola.

En las preferencias también puede elegir otro atajo, dónde aparece la ventana y cómo se muestran los números. Más adelante puede abrirlas con un clic derecho sobre la calculadora.</translation>
    </message>
    <message id="WelcomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Bienvenido a Abac, la calculadora que espera en segundo plano hasta que la llame.

Pulse %1 en cualquier aplicación para que aparezca, escriba un cálculo como 12*(3+4) y pulse Intro. Ctrl+C copia el resultado; la ventana se vuelve a ocultar sola.

A continuación se abren las preferencias: en ellas puede elegir otro atajo, dónde aparece la ventana y cómo se muestran los números. Más adelante puede abrirlas con un clic derecho sobre la calculadora.</translation>
    </message>
    <message id="WelcomeNoHotKeyText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome where the hot key does not work. %1 is the hot key (&quot;Super+Alt+C&quot;), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).</extracomment>
        <translation>Bienvenido a Abac, la calculadora que espera en segundo plano hasta que la llame.

Su atajo, %1, no funciona aquí: %2. Para que aparezca Abac, asigne una tecla al comando «abac --show» en la configuración de teclado del escritorio. Después escriba un cálculo como 12*(3+4) y pulse Intro. Ctrl+C copia el resultado; la ventana se vuelve a ocultar sola.

A continuación se abren las preferencias: en ellas puede elegir otro atajo, dónde aparece la ventana y cómo se muestran los números. Más adelante puede abrirlas con un clic derecho sobre la calculadora.</translation>
    </message>
    <message id="GuideNotInstalled">
        <source>the user&apos;s guide %1 is not installed.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the guide&apos;s file name.</extracomment>
        <translation>la guía del usuario %1 no está instalada.</translation>
    </message>
    <message id="HelpNoOpener">
        <source>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</source>
        <extracomment>Why Help opened nothing, in HelpNotOpened</extracomment>
        <translation>no hay ningún programa con el que abrirla (xdg-open, del paquete xdg-utils, no está instalado)</translation>
    </message>
    <message id="HelpNotOpened">
        <source>Abac could not open its user&apos;s guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</source>
        <extracomment>An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener&apos;s own words), %2 the guide&apos;s path.</extracomment>
        <translation>Abac no ha podido abrir su guía del usuario: %1.

La guía es el archivo PDF %2. Ábralo con cualquier visor de PDF, o instale uno (y xdg-utils, si falta) para abrirlo desde Ayuda.</translation>
    </message>
    <message id="HistoryNotKept">
        <source>the history could not be kept in %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why.</extracomment>
        <translation>no se ha podido guardar el historial en %1: %2</translation>
    </message>
    <message id="KeptHistoryNotDeleted">
        <source>the kept history %1 could not be deleted.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file.</extracomment>
        <translation>no se ha podido eliminar el historial guardado %1.</translation>
    </message>
    <message id="BusObjectsTaken">
        <source>the objects %1 and %2 are taken on this connection</source>
        <extracomment>Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.</extracomment>
        <translation>los objetos %1 y %2 ya están ocupados en esta conexión</translation>
    </message>
    <message id="SelectionHoldsNothing">
        <source>the selection holds nothing to calculate</source>
        <extracomment>Why the desktop&apos;s selection gave no result</extracomment>
        <translation>la selección no contiene nada que calcular</translation>
    </message>
    <message id="TextTooLong">
        <source>the text is longer than %1 bytes</source>
        <extracomment>Why a text handed to the calculator was refused. %1 is a number of bytes.</extracomment>
        <translation>el texto ocupa más de %1 bytes</translation>
    </message>
    <message id="NothingSelected">
        <source>nothing is selected</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>no hay nada seleccionado</translation>
    </message>
    <message id="SelectionHoldsNoText">
        <source>the selection holds no text</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>la selección no contiene texto</translation>
    </message>
    <message id="SelectionTimedOut">
        <source>the program that holds the selection did not hand it over within %1 s</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate. %1 is a number of seconds.</extracomment>
        <translation>el programa que tiene la selección no la ha entregado en %1 s</translation>
    </message>
    <message id="NoDisplayForSelection">
        <source>there is no X display to read the selection from</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>no hay ninguna pantalla X de la que leer la selección</translation>
    </message>
    <message id="TextHoldsNothing">
        <source>the text holds nothing to calculate</source>
        <extracomment>Why a text handed to the calculator gave no result</extracomment>
        <translation>el texto no contiene nada que calcular</translation>
    </message>
    <message id="CopiedText">
        <source>Copied</source>
        <extracomment>The calculator&apos;s caption for a second after a copy</extracomment>
        <translation>Copiado</translation>
    </message>
    <message id="PreferencesText">
        <source>Preferences…</source>
        <extracomment>The calculator&apos;s caption that opens the preferences when clicked</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message id="HotKeyStays">
        <source>%1; the hot key stays %2.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays.</extracomment>
        <translation>%1; el atajo sigue siendo %2.</translation>
    </message>
    <message id="HotKeyNotRegistered">
        <source>the hot key could not be registered: %1. Choose another one in the preferences, or bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>no se ha podido registrar el atajo: %1. Elija otro en las preferencias o asigne una tecla al comando «abac --show» en la configuración de teclado del escritorio.</translation>
    </message>
    <message id="NoHotKeyAdvice">
        <source>no global hot key: %1. Bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings to call the calculator up.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the desktop gives no hot key.</extracomment>
        <translation>no hay atajo global: %1. Asigne una tecla al comando «abac --show» en la configuración de teclado del escritorio para mostrar la calculadora.</translation>
    </message>
    <message id="NoGlobalHotKeys">
        <source>this desktop offers no global hot keys</source>
        <extracomment>Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences</extracomment>
        <translation>este escritorio no ofrece atajos globales</translation>
    </message>
    <message id="NoDisplay">
        <source>no X11 display to show the calculator on (is DISPLAY set?).
abac --calculate works without one; see abac --help.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>no hay ninguna pantalla X11 donde mostrar la calculadora (¿está definida DISPLAY?).
abac --calculate funciona sin ella; consulte abac --help.</translation>
    </message>
    <message id="WaylandDeclined">
        <source>QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its corner or kept above other windows; the calculator runs on X11 (XWayland) instead.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>QT_QPA_PLATFORM pide Wayland, pero una ventana de Wayland no se puede colocar en su esquina ni mantener por encima de las demás ventanas; la calculadora se ejecuta en X11 (XWayland).</translation>
    </message>
    <message id="WaylandWindow">
        <source>no X11 display (XWayland): the calculator runs as a Wayland window, which the desktop places where it likes and may cover with other windows.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>no hay pantalla X11 (XWayland): la calculadora se ejecuta como ventana de Wayland, que el escritorio coloca donde quiere y que otras ventanas pueden tapar.</translation>
    </message>
    <message id="InvalidSystemVersion">
        <source>Abac needs a newer Qt than the one installed (6.4 or later).</source>
        <extracomment>An alert at start-up when the installed Qt is too old</extracomment>
        <translation>Abac necesita una versión de Qt más reciente que la instalada (6.4 o posterior).</translation>
    </message>
    <message id="RunningDoesNotAnswer">
        <source>the calculator running in this session does not answer: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the bus library&apos;s words.</extracomment>
        <translation>la calculadora que se ejecuta en esta sesión no responde: %1</translation>
    </message>
    <message id="BusNameHeld">
        <source>another calculator holds the session bus name but does not answer; other programs cannot reach this one.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>otra calculadora tiene el nombre en el bus de sesión pero no responde; los demás programas no pueden comunicarse con esta calculadora.</translation>
    </message>
    <message id="NoSessionBus">
        <source>no session bus (%1); other programs cannot reach the calculator.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (the bus library&apos;s words).</extracomment>
        <translation>no hay bus de sesión (%1); los demás programas no pueden comunicarse con la calculadora.</translation>
    </message>
    <message id="CannotStart">
        <source>cannot start %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message id="CannotStartProgram">
        <source>cannot start %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program.</extracomment>
        <translation>no se puede iniciar %1</translation>
    </message>
    <message id="TextRefused">
        <source>the calculator refused the text: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the calculator&apos;s reason.</extracomment>
        <translation>la calculadora ha rechazado el texto: %1</translation>
    </message>
    <message id="NothingCalculated">
        <source>nothing calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NothingSelected, ...).</extracomment>
        <translation>no se ha calculado nada: %1</translation>
    </message>
    <message id="NoCalculatorReached">
        <source>no running calculator can be reached: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NoBusToReach, ...).</extracomment>
        <translation>no se puede contactar con ninguna calculadora en ejecución: %1</translation>
    </message>
    <message id="CallHelperOnly">
        <source>abac-call: started by abac for the running calculator only</source>
        <extracomment>On standard error when abac-call, the helper of abac, is started by hand</extracomment>
        <translation>abac-call: solo lo inicia abac para la calculadora en ejecución</translation>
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
        <translation>Uso: abac [OPCIÓN]
Calculadora emergente para el teclado. Iniciada sin opciones, espera en segundo
plano hasta que su atajo (Super+Alt+C, salvo que se cambie) la muestre.

  --calculate [TEXTO]  calcular TEXTO, o cada línea de la entrada estándar, con
                       su configuración y sus asociaciones de teclas, y escribir
                       un resultado por línea
  --preferences        abrir la ventana de preferencias de la calculadora en
                       ejecución, o iniciar la calculadora con ella abierta

Estas opciones se dirigen a la calculadora en ejecución por el bus de sesión:
  --show [TEXTO]         mostrar la calculadora, con TEXTO ya escrito si se da
  --show-selection       mostrar la calculadora con el texto seleccionado ya
                         escrito
  --calculate-selection  mostrar la calculadora con el texto seleccionado ya
                         calculado
  --replace-selection    calcular el texto seleccionado, poner el resultado en
                         el portapapeles (para pegarlo sobre la selección) y
                         escribirlo
El texto seleccionado es la selección primaria del escritorio: lo que esté
seleccionado en cualquier programa (el portapapeles donde el escritorio no tiene
selección primaria).

  --help               mostrar esta ayuda y salir
  --version            mostrar la versión y salir

Los textos se leen como los escriben otros programas: el signo de multiplicar y
el punto medio valen por *, el signo de dividir y la barra por /, el signo menos
(U+2212) por - (los guiones no), las cifras de otras escrituras por 0-9, y puede
haber espacios entre las partes de una expresión. Donde no se muestra el
resultado (--calculate, --replace-selection), un texto solo se calcula si cada
carácter cuenta: se rechaza un carácter que no cambia nada (una letra sin
asociación de tecla, un segundo operador), un espacio entre las cifras de un
mismo número, un separador de millares donde no acaba ningún millar, o un texto
que no termina en un resultado, y la salida de error indica el carácter y su
posición.

Estado de salida: 0 si todo va bien, 1 si la calculadora no puede iniciarse o no
se puede contactar con ninguna calculadora en ejecución, 2 si el uso es
incorrecto, 3 si se ha rechazado un texto: no es una expresión, ocupa más de
1 MiB o supera uno de los límites de la calculadora (a una línea rechazada de
--calculate se responde con una línea vacía, y la salida de error indica cuál y
por qué), 4 si --replace-selection no ha encontrado nada que calcular (nada
seleccionado, sin texto o solo espacios en la selección, o el programa que la
tiene no la ha entregado en un segundo; el portapapeles no se toca), 74 si no se
puede leer la entrada o no se pueden escribir los resultados.
</translation>
    </message>
    <message id="UnknownOption">
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is what the user typed.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message id="TooManyTexts">
        <source>&apos;%1&apos; takes at most one TEXT; quote it</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option; TEXT as in the help.</extracomment>
        <translation>«%1» admite como máximo un TEXTO; póngalo entre comillas</translation>
    </message>
    <message id="UnwantedArgument">
        <source>&apos;%1&apos; takes no argument</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option.</extracomment>
        <translation>«%1» no admite argumentos</translation>
    </message>
    <message id="HistoryTitle">
        <source>Abac History</source>
        <extracomment>The history panel&apos;s window title</extracomment>
        <translation>Historial de Abac</translation>
    </message>
    <message id="NoBusToReach">
        <source>there is no session bus (%1)</source>
        <extracomment>Why no running calculator can be reached. %1 is the bus library&apos;s words.</extracomment>
        <translation>no hay bus de sesión (%1)</translation>
    </message>
    <message id="AbacViewMemory">
        <source>Memory: %1</source>
        <extracomment>What a screen reader says of the memory marker. %1 is the number in the memory.</extracomment>
        <translation>Memoria: %1</translation>
    </message>
    <message id="AbacViewLocked">
        <source>Locked: stays open</source>
        <extracomment>What a screen reader says of a locked calculator, which does not hide by itself</extracomment>
        <translation>Bloqueada: permanece abierta</translation>
    </message>
    <message id="AbacViewStatusSeparator">
        <source>, </source>
        <extracomment>What a screen reader says between the parts of the calculator&apos;s state</extracomment>
        <translation>, </translation>
    </message>
    <message id="AbacViewBindings">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the list of key bindings shown in the calculator</extracomment>
        <translation>Asociaciones de teclas</translation>
    </message>
    <message id="AbacViewMemoryCleared">
        <source>Memory cleared</source>
        <extracomment>What a screen reader says when the memory was cleared</extracomment>
        <translation>Memoria borrada</translation>
    </message>
    <message id="AbacViewUnlocked">
        <source>Unlocked</source>
        <extracomment>What a screen reader says when the lock was taken off</extracomment>
        <translation>Desbloqueada</translation>
    </message>
    <message id="AbacViewName">
        <source>Abac</source>
        <extracomment>What a screen reader calls the calculator&apos;s display: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="HistoryTextName">
        <source>History</source>
        <extracomment>What a screen reader calls the history panel&apos;s text</extracomment>
        <translation>Historial</translation>
    </message>
    <message id="CtrlCellOn">
        <source>With Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is ticked</extracomment>
        <translation>Con Ctrl</translation>
    </message>
    <message id="CtrlCellOff">
        <source>Without Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is not ticked</extracomment>
        <translation>Sin Ctrl</translation>
    </message>
    <message id="BindingTableName">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the key bindings&apos; table in the preferences</extracomment>
        <translation>Asociaciones de teclas</translation>
    </message>
    <message id="PlaceGroupName">
        <source>Place</source>
        <extracomment>What a screen reader calls the group of the window&apos;s five places in the preferences</extracomment>
        <translation>Posición</translation>
    </message>
    <message id="DesktopGenericName">
        <source>Calculator</source>
        <extracomment>The menu entry&apos;s GenericName: the kind of program, as menus list it</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message id="DesktopKeywords">
        <source>calculator;arithmetic;math;pop-up;hotkey;</source>
        <extracomment>The menu entry&apos;s Keywords: words a search in the menu finds it by, each followed by a semicolon; keep the English ones that users of the language type too</extracomment>
        <translation>calculadora;aritmética;matemáticas;cálculo;emergente;atajo;calculator;</translation>
    </message>
    <message id="DesktopShowAction">
        <source>Show the Calculator</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Mostrar la calculadora</translation>
    </message>
    <message id="DesktopPreferencesAction">
        <source>Preferences</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Preferencias</translation>
    </message>
    <message id="MetainfoSummary">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The one-line summary software centres show under the name</extracomment>
        <translation>Calculadora emergente para el teclado</translation>
    </message>
    <message id="MetainfoIntroduction">
        <source>Abac waits in the background. A global hot key brings up a borderless, translucent window; you type an expression straight on the keyboard, press Return, copy the result, and the window hides again by itself.</source>
        <extracomment>The description in software centres, its first paragraph</extracomment>
        <translation>Abac espera en segundo plano. Un atajo global muestra una ventana translúcida sin bordes; usted escribe una expresión directamente con el teclado, pulsa Intro, copia el resultado y la ventana se vuelve a ocultar sola.</translation>
    </message>
    <message id="MetainfoMemory">
        <source>A memory register and a history browsed with the arrow keys</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Una memoria y un historial que se recorre con las teclas de flecha</translation>
    </message>
    <message id="MetainfoBindings">
        <source>Key bindings, macros and scientific functions of your own choosing</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Asociaciones de teclas, macros y funciones científicas a su elección</translation>
    </message>
    <message id="MetainfoNumbers">
        <source>Numbers shown in your locale&apos;s format, exactly as they are read back</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Números con el formato de su región, que se vuelven a leer exactamente como se muestran</translation>
    </message>
    <message id="MetainfoCommandLine">
        <source>The same calculator for scripts and editors on the command line</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>La misma calculadora en la línea de comandos, para scripts y editores</translation>
    </message>
    <message id="FadeNone">
        <source>No fading</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Sin fundido</translation>
    </message>
    <message id="FadeIn">
        <source>Fade in only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fundido solo al aparecer</translation>
    </message>
    <message id="FadeOut">
        <source>Fade out only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fundido solo al desaparecer</translation>
    </message>
    <message id="FadeInAndOut">
        <source>Fade in and out</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Fundido al aparecer y al desaparecer</translation>
    </message>
    <message id="PreferencesTitle">
        <source>Abac Preferences</source>
        <extracomment>The preferences window&apos;s title</extracomment>
        <translation>Preferencias de Abac</translation>
    </message>
    <message id="WindowGroup">
        <source>Calculator window</source>
        <extracomment>A group of the preferences: where and how the calculator window shows</extracomment>
        <translation>Ventana de la calculadora</translation>
    </message>
    <message id="PlaceTopLeft">
        <source>Top left</source>
        <extracomment>One of the calculator window&apos;s five places on the screen, a button&apos;s tooltip</extracomment>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="PlaceTopRight">
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="PlaceCentre">
        <source>Centre</source>
        <translation>En el centro</translation>
    </message>
    <message id="PlaceBottomLeft">
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="PlaceBottomRight">
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="PlaceCaption">
        <source>Place:</source>
        <extracomment>Before the five buttons of the calculator window&apos;s places</extracomment>
        <translation>Posición:</translation>
    </message>
    <message id="OpacityCaption">
        <source>Opacity of the &amp;boxes:</source>
        <extracomment>Before the slider of the calculator&apos;s boxes&apos; opacity</extracomment>
        <translation>&amp;Opacidad de los recuadros:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideAfterCaption">
        <source>&amp;Hide after:</source>
        <extracomment>Before the slider of the time without keys after which the calculator hides</extracomment>
        <translation>Oc&amp;ultar tras:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="FadingCaption">
        <source>&amp;Fading:</source>
        <extracomment>Before the list of fades: whether the calculator fades in and out</extracomment>
        <translation>&amp;Fundido:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HotKeyGroup">
        <source>Hot key</source>
        <extracomment>A group of the preferences: the global key that shows the calculator</extracomment>
        <translation>Atajo de teclado</translation>
    </message>
    <message id="HotKeyFieldTip">
        <source>Click here and press the key that shows the calculator</source>
        <extracomment>The hot key field&apos;s tooltip</extracomment>
        <translation>Pulse aquí y después la tecla que muestra la calculadora</translation>
    </message>
    <message id="HotKeyHint">
        <source>Click the field and press the key that brings up the calculator.</source>
        <extracomment>Under the hot key field</extracomment>
        <translation>Pulse en el campo y después la tecla que hará aparecer la calculadora.</translation>
    </message>
    <message id="BehaviourGroup">
        <source>Behaviour</source>
        <extracomment>A group of the preferences: what the calculator does</extracomment>
        <translation>Comportamiento</translation>
    </message>
    <message id="ClearOnHideCheckbox">
        <source>Cl&amp;ear the calculator when it hides</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>&amp;Borrar la calculadora al ocultarse</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideOnCopyCheckbox">
        <source>Hide after co&amp;pying the result</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>Ocultar tras co&amp;piar el resultado</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="CalculateWhileTypingCheckbox">
        <source>Calculate &amp;while typing</source>
        <extracomment>A checkbox of the preferences: results show as the expression is typed</extracomment>
        <translation>Calcular &amp;mientras se escribe</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowBindingsCheckbox">
        <source>Show the &amp;key bindings in the calculator</source>
        <extracomment>A checkbox of the preferences: the calculator lists its key bindings</extracomment>
        <translation>Mostrar las asociaciones de &amp;teclas en la calculadora</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowTrayIconCheckbox">
        <source>Show the &amp;tray icon</source>
        <extracomment>A checkbox of the preferences: the icon in the desktop&apos;s tray (notification area)</extracomment>
        <translation>Mostrar el &amp;icono en la bandeja del sistema</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="StartAtLoginCheckbox">
        <source>Start Abac at &amp;login</source>
        <extracomment>A checkbox of the preferences: the calculator starts when the user logs in</extracomment>
        <translation>Ejecutar Abac al iniciar la &amp;sesión</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeepHistoryCheckbox">
        <source>Keep the history when Abac &amp;quits</source>
        <extracomment>A checkbox of the preferences: the history is kept for the next start</extracomment>
        <translation>Conservar el &amp;historial al salir de Abac</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="NoTrayNote">
        <source>(no tray is running)</source>
        <extracomment>Beside ShowTrayIconCheckbox while the desktop has no tray</extracomment>
        <translation>(no hay bandeja del sistema)</translation>
    </message>
    <message id="NoTrayExplained">
        <source>No tray is running on this desktop, so the icon cannot be shown; it appears as soon as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator support, adds one.</source>
        <extracomment>NoTrayNote&apos;s tooltip</extracomment>
        <translation>Este escritorio no tiene ninguna bandeja del sistema en marcha, así que el icono no se puede mostrar; aparecerá en cuanto se inicie una. En GNOME, una extensión para iconos de la bandeja, como AppIndicator Support, añade una.</translation>
    </message>
    <message id="NumbersGroup">
        <source>Numbers</source>
        <extracomment>A group of the preferences: how numbers are shown</extracomment>
        <translation>Números</translation>
    </message>
    <message id="DecimalPlacesCaption">
        <source>&amp;Decimal places, at most:</source>
        <extracomment>Before the list of the largest number of digits after the decimal separator</extracomment>
        <translation>&amp;Decimales, como máximo:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="GroupThousandsCheckbox">
        <source>&amp;Group thousands</source>
        <extracomment>A checkbox of the preferences: thousands separators in the numbers shown</extracomment>
        <translation>Agrupar los mi&amp;llares</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="SampleCaption">
        <source>Sample:</source>
        <extracomment>Before a number shown as the settings above it would show it</extracomment>
        <translation>Ejemplo:</translation>
    </message>
    <message id="ScientificNever">
        <source>Never</source>
        <extracomment>The first choice of the scientific notation list</extracomment>
        <translation>Nunca</translation>
    </message>
    <message id="ScientificCaption">
        <source>&amp;Scientific notation:</source>
        <extracomment>Before the list of when results are shown as a number times a power of ten</extracomment>
        <translation>&amp;Notación científica:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyBindingsGroup">
        <source>Key bindings</source>
        <extracomment>A group of the preferences: the table of keys and what they do</extracomment>
        <translation>Asociaciones de teclas</translation>
    </message>
    <message id="ContactButton">
        <source>Contact</source>
        <extracomment>A button of the preferences that writes an e-mail to the makers</extracomment>
        <translation>Contacto</translation>
    </message>
    <message id="WebsiteButton">
        <source>Website</source>
        <extracomment>A button of the preferences that opens the makers&apos; website</extracomment>
        <translation>Página web</translation>
    </message>
    <message id="DonateButton">
        <source>Donate</source>
        <extracomment>A button of the preferences that opens the makers&apos; donation page</extracomment>
        <translation>Donar</translation>
    </message>
    <message id="HotKeyFallback">
        <source>bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings</source>
        <extracomment>The other way to call the calculator up, the last part of HotKeyUnavailableText, HotKeyKeptText and HotKeyNotWorkingText</extracomment>
        <translation>asigne una tecla al comando «abac --show» en la configuración de teclado del escritorio</translation>
    </message>
    <message id="HotKeyUnavailableText">
        <source>Abac cannot set a hot key here: %1. To call it up with a key, %2.</source>
        <extracomment>In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.</extracomment>
        <translation>Abac no puede definir aquí un atajo: %1. Para mostrar la calculadora con una tecla, %2.</translation>
    </message>
    <message id="HotKeyNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK, or %2.</source>
        <extracomment>In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2 HotKeyFallback.</extracomment>
        <translation>El atajo no funciona: %1. Elija otra tecla u otros modificadores y pulse «Aceptar», o %2.</translation>
    </message>
    <message id="OpacityValue">
        <source>%1 %</source>
        <extracomment>Beside the opacity slider. %1 is a number from 10 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="HideNever">
        <source>never</source>
        <extracomment>Beside the hide slider at its end: the calculator never hides by itself</extracomment>
        <translation>nunca</translation>
    </message>
    <message id="HideAfterSeconds" numerus="yes">
        <source>%n s</source>
        <extracomment>Beside the hide slider: %n seconds, in the unit&apos;s short form</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message id="SettingsNotSavedText">
        <source>Abac could not save the settings to %1, so they last only until Abac quits. Press OK to try again.</source>
        <extracomment>In the preferences after OK. %1 is the settings file.</extracomment>
        <translation>Abac no ha podido guardar la configuración en %1, así que solo durará hasta que Abac se cierre. Pulse «Aceptar» para volver a intentarlo.</translation>
    </message>
    <message id="ShortcutNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK.</source>
        <extracomment>In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>El atajo no funciona: %1. Elija otra tecla u otros modificadores y pulse «Aceptar».</translation>
    </message>
    <message id="StartAtLoginNotChanged">
        <source>the start at login could not be changed: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>no se ha podido cambiar la ejecución al iniciar la sesión: %1</translation>
    </message>
    <message id="GnomeShortcutNotRemoved">
        <source>the shortcut could not be taken out of GNOME&apos;s keyboard settings: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>no se ha podido quitar el atajo de la configuración de teclado de GNOME: %1</translation>
    </message>
    <message id="NoHomeForLoginEntry">
        <source>there is no home folder to keep the entry in</source>
        <extracomment>Why the start at login could not be set</extracomment>
        <translation>no hay carpeta personal donde guardar la entrada</translation>
    </message>
    <message id="LockFolderNotOwn">
        <source>%1 is not a private folder of this user&apos;s: the calculator keeps no locks there and starts without them. Set XDG_RUNTIME_DIR to a private folder of the user&apos;s.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a folder.</extracomment>
        <translation>%1 no es una carpeta privada de este usuario: la calculadora no guarda allí sus bloqueos y se inicia sin ellos. Defina XDG_RUNTIME_DIR como una carpeta privada del usuario.</translation>
    </message>
</context>
</TS>
