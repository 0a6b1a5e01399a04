<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="ActionHide">
        <source>Hide</source>
        <extracomment>The name of a key binding&apos;s action</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message id="ActionClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="ActionLock">
        <source>Lock</source>
        <translation>Fixar</translation>
    </message>
    <message id="ActionQuit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="ActionStoreMemory">
        <source>Store memory</source>
        <translation>Guardar na memória</translation>
    </message>
    <message id="ActionGetMemory">
        <source>Recall memory</source>
        <translation>Recuperar memória</translation>
    </message>
    <message id="ActionClearMemory">
        <source>Clear memory</source>
        <translation>Limpar a memória</translation>
    </message>
    <message id="ActionTan">
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message id="ActionAtan">
        <source>Arc tangent</source>
        <translation>Arco tangente</translation>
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
        <translation>Arco seno</translation>
    </message>
    <message id="ActionSinh">
        <source>Hyperbolic sine</source>
        <translation>Seno hiperbólico</translation>
    </message>
    <message id="ActionCos">
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message id="ActionAcos">
        <source>Arc cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message id="ActionCosh">
        <source>Hyperbolic cosine</source>
        <translation>Cosseno hiperbólico</translation>
    </message>
    <message id="ActionSqrt">
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message id="ActionLn">
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message id="ActionLog2">
        <source>Base-2 logarithm</source>
        <translation>Logaritmo na base 2</translation>
    </message>
    <message id="ActionLog10">
        <source>Base-10 logarithm</source>
        <translation>Logaritmo na base 10</translation>
    </message>
    <message id="ActionPi">
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message id="ActionShowHideHistory">
        <source>Show or hide the history</source>
        <translation>Mostrar ou ocultar o histórico</translation>
    </message>
    <message id="KeyClear">
        <source>Clear</source>
        <extracomment>The Clear key of a keypad (where others have NumLock), as the desktop names it</extracomment>
        <translation>Limpar</translation>
    </message>
    <message id="KeyDelete">
        <source>Delete</source>
        <extracomment>The forward Delete key, as the desktop names it</extracomment>
        <translation>Delete</translation>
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
        <translation>não é possível ler as associações de teclas armazenadas (“Actions”); usando as associações padrão.</translation>
    </message>
    <message id="FileIsLink">
        <source>it is a symbolic link</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>é um link simbólico</translation>
    </message>
    <message id="FileNotRegular">
        <source>it is not a regular file</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message id="FileTooLarge">
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a file of the user&apos;s was not read. %1 is a number of bytes.</extracomment>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message id="NotASetting">
        <source>line %1 is not a setting</source>
        <extracomment>Why the settings file could not be read. %1 is a line number.</extracomment>
        <translation>a linha %1 não é uma configuração</translation>
    </message>
    <message id="NoHomeForSettings">
        <source>there is no home directory for the settings (HOME is not set and the user has none in the password database); using the default settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>não há pasta pessoal para as configurações (HOME não está definida e o banco de dados de senhas não indica nenhuma para o usuário); usando as configurações padrão.</translation>
    </message>
    <message id="SettingsUnreadable">
        <source>the settings file %1 cannot be read: %2; using the default settings. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it cannot be read.</extracomment>
        <translation>não é possível ler o arquivo de configurações %1: %2; usando as configurações padrão. Ele será posto de lado como %1.bad (ou com o primeiro nome livre entre .bad.1, .bad.2, ...) na próxima vez que as configurações forem salvas.</translation>
    </message>
    <message id="SettingsPartlyUnreadable">
        <source>the settings file %1 cannot be read: %2; using the settings that can be read. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>As SettingsUnreadable, where some of the settings could be read</extracomment>
        <translation>não é possível ler o arquivo de configurações %1: %2; usando as configurações que puderam ser lidas. Ele será posto de lado como %1.bad (ou com o primeiro nome livre entre .bad.1, .bad.2, ...) na próxima vez que as configurações forem salvas.</translation>
    </message>
    <message id="SettingsNotSavedNoHome">
        <source>the settings were not saved: there is no home directory</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>as configurações não foram salvas: não há pasta pessoal</translation>
    </message>
    <message id="SettingsNotSaved">
        <source>the settings were not saved: %1; %2 keeps what it held</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why, %2 the settings file.</extracomment>
        <translation>as configurações não foram salvas: %1; %2 continua com o conteúdo anterior</translation>
    </message>
    <message id="SettingsKeptAside">
        <source>the settings file that could not be read is kept as %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file&apos;s new name.</extracomment>
        <translation>o arquivo de configurações que não pôde ser lido foi guardado como %1</translation>
    </message>
    <message id="CannotMakeFolder">
        <source>cannot make the folder %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message id="CannotWriteIn">
        <source>cannot write in %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar em %1: %2</translation>
    </message>
    <message id="CannotWriteFile">
        <source>cannot write %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message id="NotMovedAside">
        <source>%1 could not be moved aside: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 why.</extracomment>
        <translation>não foi possível pôr %1 de lado: %2</translation>
    </message>
    <message id="CannotReplaceFile">
        <source>cannot replace %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível substituir %1: %2</translation>
    </message>
    <message id="AsideNamesTaken">
        <source>every name from %1.bad to %1.bad.%2 is taken</source>
        <extracomment>Why a file that could not be read was not moved aside. %1 is the file, %2 a number.</extracomment>
        <translation>todos os nomes de %1.bad a %1.bad.%2 estão em uso</translation>
    </message>
    <message id="LineTooLong">
        <source>line %1 not calculated: it is longer than %2 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 a number of bytes.</extracomment>
        <translation>linha %1 não calculada: tem mais de %2 bytes</translation>
    </message>
    <message id="TextTooLongToCalculate">
        <source>the text not calculated: it is longer than %1 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is a number of bytes.</extracomment>
        <translation>texto não calculado: tem mais de %1 bytes</translation>
    </message>
    <message id="LineNotCalculated">
        <source>line %1 not calculated: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 why (RefusedKey, ...).</extracomment>
        <translation>linha %1 não calculada: %2</translation>
    </message>
    <message id="TextNotCalculated">
        <source>the text not calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is why (RefusedKey, ...).</extracomment>
        <translation>texto não calculado: %1</translation>
    </message>
    <message id="CannotReadInput">
        <source>cannot read the standard input: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>não é possível ler a entrada padrão: %1</translation>
    </message>
    <message id="HistoryDamaged">
        <source>it is damaged or not a history</source>
        <extracomment>Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside</extracomment>
        <translation>o arquivo está danificado ou não é um histórico</translation>
    </message>
    <message id="HistoryNotRead">
        <source>the kept history %1 could not be read (%2), nor moved aside (%3); the history starts empty and is not kept in this run.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 why it could not be moved aside.</extracomment>
        <translation>o histórico guardado %1 não pôde ser lido (%2) nem posto de lado (%3); o histórico começa vazio e não será guardado nesta execução.</translation>
    </message>
    <message id="HistoryMovedAside">
        <source>the kept history %1 could not be read (%2); it was moved to %3 and the history starts empty.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>o histórico guardado %1 não pôde ser lido (%2); ele foi movido para %3 e o histórico começa vazio.</translation>
    </message>
    <message id="NoHomeForHistory">
        <source>there is no home folder to keep it in</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>não há pasta pessoal onde guardá-lo</translation>
    </message>
    <message id="HistoryFileLeftAlone">
        <source>the file there could not be read nor moved aside, and is left as it is</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>o arquivo que está lá não pôde ser lido nem posto de lado, e foi deixado como está</translation>
    </message>
    <message id="RefusedIncomplete">
        <source>the text ends before the expression is complete</source>
        <extracomment>Why a text from another program was not calculated</extracomment>
        <translation>o texto termina antes de a expressão estar completa</translation>
    </message>
    <message id="CharacterShown">
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the character, %2 its code (&quot;U+0078&quot;)</extracomment>
        <translation>“%1” (%2)</translation>
    </message>
    <message id="CharacterLineBreak">
        <source>a line break (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+000A&quot;)</extracomment>
        <translation>uma quebra de linha (%1)</translation>
    </message>
    <message id="CharacterTab">
        <source>a tab (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+0009&quot;)</extracomment>
        <translation>uma tabulação (%1)</translation>
    </message>
    <message id="CharacterSpace">
        <source>a space (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+00A0&quot;)</extracomment>
        <translation>um espaço (%1)</translation>
    </message>
    <message id="RefusedChangesNothing">
        <source>character %1, %2, changes nothing in the expression</source>
        <extracomment>Why a text from another program was not calculated: %1 the character&apos;s place (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)</extracomment>
        <translation>o caractere na posição %1, %2, não altera nada na expressão</translation>
    </message>
    <message id="RefusedJoinsNumbers">
        <source>character %1, %2, stands between the digits of one number</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>o caractere na posição %1, %2, está entre os dígitos de um mesmo número</translation>
    </message>
    <message id="RefusedGrouping">
        <source>character %1, %2, is not where a thousands separator goes</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>o caractere na posição %1, %2, não está onde deve ficar um separador de milhares</translation>
    </message>
    <message id="RefusedAfterBracket">
        <source>character %1, %2, follows a closing bracket without an operator</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>o caractere na posição %1, %2, vem depois de um parêntese de fechamento sem um operador</translation>
    </message>
    <message id="RefusedKey">
        <source>character %1, %2, is a key, not text</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>o caractere na posição %1, %2, é uma tecla, não texto</translation>
    </message>
    <message id="LimitNesting">
        <source>brackets and functions are nested more than %1 deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>parênteses e funções estão aninhados em mais de %1 níveis</translation>
    </message>
    <message id="LimitDepth">
        <source>the end of the expression is nested more than %1 levels deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>o final da expressão está aninhado em mais de %1 níveis</translation>
    </message>
    <message id="LimitNumberLength">
        <source>a number is longer than %1 characters</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>um número tem mais de %1 caracteres</translation>
    </message>
    <message id="CannotWriteResults">
        <source>cannot write the results: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>não é possível gravar os resultados: %1</translation>
    </message>
    <message id="OpenerStatus">
        <source>xdg-open: status %1</source>
        <extracomment>Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.</extracomment>
        <translation>xdg-open: status de saída %1</translation>
    </message>
    <message id="GnomeSettingsMissing">
        <source>GNOME&apos;s keyboard settings are not installed</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>as configurações de teclado do GNOME não estão instaladas</translation>
    </message>
    <message id="GnomeSettingsNotKept">
        <source>GNOME&apos;s settings are not kept on this system</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>as configurações do GNOME não são guardadas neste sistema</translation>
    </message>
    <message id="KeyUnknownToGnome">
        <source>the hot key (key number %1) has no name GNOME knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>a tecla de atalho (tecla número %1) não tem um nome que o GNOME conheça</translation>
    </message>
    <message id="HotKeyTakenBy">
        <source>%1 is taken by %2</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;), %2 the shortcut or program that has it.</extracomment>
        <translation>%1 já está em uso por %2</translation>
    </message>
    <message id="GnomeShortcutNotSet">
        <source>it is not set in GNOME&apos;s keyboard settings</source>
        <extracomment>Why the hot key does not work on GNOME</extracomment>
        <translation>ela não está definida nas configurações de teclado do GNOME</translation>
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
        <translation>Shift</translation>
    </message>
    <message id="PortalOffersNoShortcuts">
        <source>on this Wayland session the desktop portal offers no global shortcuts (%1)</source>
        <extracomment>Why the desktop gives no hot key. %1 is the portal&apos;s answer (PortalNoSession, ...).</extracomment>
        <translation>nesta sessão Wayland, o portal da área de trabalho não oferece atalhos globais (%1)</translation>
    </message>
    <message id="NoX11Display">
        <source>the application has no X11 display</source>
        <extracomment>Why the desktop gives no hot key</extracomment>
        <translation>o aplicativo não tem display X11</translation>
    </message>
    <message id="DesktopComment">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The menu entry&apos;s Comment: what the program is, in a few words</extracomment>
        <translation>Calculadora pop-up para o teclado</translation>
    </message>
    <message id="PortalShortcutDescription">
        <source>Show the calculator</source>
        <extracomment>The hot key&apos;s name in the desktop&apos;s own shortcut settings (KDE&apos;s System Settings)</extracomment>
        <translation>Mostrar a calculadora</translation>
    </message>
    <message id="PortalNoBus">
        <source>no D-Bus session bus</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>não há barramento de sessão D-Bus</translation>
    </message>
    <message id="PortalNoVersion">
        <source>the portal reports no usable version</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>o portal não informa nenhuma versão utilizável</translation>
    </message>
    <message id="PortalCannotListen">
        <source>cannot listen to the desktop portal&apos;s answers</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>não é possível ouvir as respostas do portal da área de trabalho</translation>
    </message>
    <message id="PortalRefused">
        <source>the desktop portal refused %1: %2</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method, %2 its words.</extracomment>
        <translation>o portal da área de trabalho recusou %1: %2</translation>
    </message>
    <message id="PortalNoAnswer">
        <source>the desktop portal did not answer %1</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>o portal da área de trabalho não respondeu a %1</translation>
    </message>
    <message id="PortalDeclined">
        <source>the shortcut was declined on the desktop</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>o atalho foi recusado na área de trabalho</translation>
    </message>
    <message id="PortalNoShortcuts">
        <source>the desktop portal opened no shortcut session (this desktop does not seem to provide global shortcuts)</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>o portal da área de trabalho não abriu nenhuma sessão de atalhos (esta área de trabalho parece não oferecer atalhos globais)</translation>
    </message>
    <message id="PortalEndedUnanswered">
        <source>the desktop portal ended %1 unanswered</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>o portal da área de trabalho encerrou %1 sem resposta</translation>
    </message>
    <message id="PortalCannotListenToSignals">
        <source>cannot listen to the desktop portal&apos;s shortcut signals</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>não é possível ouvir os sinais de atalho do portal da área de trabalho</translation>
    </message>
    <message id="KeyUnknownToPortal">
        <source>the hot key (key number %1) has no name the desktop portal knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>a tecla de atalho (tecla número %1) não tem um nome que o portal da área de trabalho conheça</translation>
    </message>
    <message id="PortalNoSession">
        <source>the desktop portal opened no shortcut session</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>o portal da área de trabalho não abriu nenhuma sessão de atalhos</translation>
    </message>
    <message id="PortalBoundNoKey">
        <source>the desktop bound no key for %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key as the portal names it.</extracomment>
        <translation>a área de trabalho não associou nenhuma tecla a %1</translation>
    </message>
    <message id="PortalKeepsItsKey">
        <source>the desktop keeps its own key for the shortcut (%1); change it in the desktop&apos;s keyboard settings</source>
        <extracomment>Why a hot key was not taken. %1 is the key the desktop keeps.</extracomment>
        <translation>a área de trabalho mantém a própria tecla para o atalho (%1); altere-a nas configurações de teclado da área de trabalho</translation>
    </message>
    <message id="PortalBoundNoShortcut">
        <source>the desktop portal bound no shortcut</source>
        <extracomment>Why a hot key was not taken</extracomment>
        <translation>o portal da área de trabalho não associou nenhum atalho</translation>
    </message>
    <message id="HotKeyNotTaken">
        <source>the desktop did not take %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>a área de trabalho não aceitou %1</translation>
    </message>
    <message id="KeyUnknownToX11">
        <source>the hot key (key number %1) has no X11 key</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>a tecla de atalho (tecla número %1) não tem tecla correspondente no X11</translation>
    </message>
    <message id="HotKeyTakenByAnotherProgram">
        <source>%1 is taken by another program</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>%1 já está em uso por outro programa</translation>
    </message>
    <message id="AddActionButton">
        <source>&amp;Add</source>
        <extracomment>The button under the key bindings&apos; table that adds a binding</extracomment>
        <translation>&amp;Adicionar</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="RemoveActionButton">
        <source>&amp;Remove</source>
        <extracomment>The button under the key bindings&apos; table that removes the chosen binding</extracomment>
        <translation>&amp;Remover</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyNone">
        <source>No key</source>
        <extracomment>The first choice of the binding table&apos;s key list: the binding has no key</extracomment>
        <translation>Nenhuma tecla</translation>
    </message>
    <message id="ActionNone">
        <source>No action</source>
        <extracomment>The first choice of the binding table&apos;s action list: the binding does nothing</extracomment>
        <translation>Nenhuma ação</translation>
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
        <translation>Ação</translation>
    </message>
    <message id="ColumnDescription">
        <source>Description</source>
        <extracomment>A column of the key bindings&apos; table: the binding&apos;s text in the calculator</extracomment>
        <translation>Descrição</translation>
    </message>
    <message id="ColumnMacro">
        <source>Macro</source>
        <extracomment>A column of the key bindings&apos; table: the text a macro types</extracomment>
        <translation>Macro</translation>
    </message>
    <message id="HotKeyFieldName">
        <source>Hot key</source>
        <extracomment>The hot key field&apos;s name for screen readers</extracomment>
        <translation>Tecla de atalho</translation>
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
        <translation>Abac: %1 mostra a calculadora</translation>
    </message>
    <message id="GnomeShortcutCheckbox">
        <source>Set this key in GNOME&apos;s keyboard settings</source>
        <extracomment>A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it</extracomment>
        <translation>Definir esta tecla nas configurações de teclado do GNOME</translation>
    </message>
    <message id="GnomeShortcutExplained">
        <source>On GNOME the hot key is a shortcut in GNOME&apos;s keyboard settings that runs &quot;abac --show&quot;. With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</source>
        <extracomment>Under GnomeShortcutCheckbox in the preferences on GNOME</extracomment>
        <translation>No GNOME, a tecla de atalho é um atalho das configurações de teclado do GNOME que executa “abac --show”. Com a caixa marcada, OK define o atalho lá ou o altera; desmarcada, OK o remove.</translation>
    </message>
    <message id="ScientificNotationItem">
        <source>Unless 1E-%1 &lt; x &lt; 1E%1</source>
        <extracomment>A choice of the preferences&apos; scientific notation list. %1 is a number of digits: results outside the range are shown as a number times a power of ten.</extracomment>
        <translation>Exceto se 1E-%1 &lt; x &lt; 1E%1</translation>
    </message>
    <message id="HotKeyKeptText">
        <source>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</source>
        <extracomment>In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays, %3 the other way to call the calculator up.</extracomment>
        <translation>%1, então o Abac mantém a tecla de atalho %2. Para alterá-la, escolha uma tecla livre e pressione OK, ou %3.</translation>
    </message>
    <message id="ScientificNotationNeverRule">
        <source>Every result is shown in full, never as a number times a power of ten.</source>
        <extracomment>The scientific notation list&apos;s tooltip for Never</extracomment>
        <translation>Todo resultado é mostrado por extenso, nunca como um número vezes uma potência de dez.</translation>
    </message>
    <message id="ScientificNotationRule">
        <source>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</source>
        <extracomment>The scientific notation list&apos;s tooltip. %1 is the number of digits chosen.</extracomment>
        <translation>Resultados de 1E%1 ou mais, de 1E-%1 ou menos, o 0 e os resultados negativos são mostrados como um número vezes uma potência de dez; os demais, por extenso.</translation>
    </message>
    <message id="MenuShowCalculator">
        <source>Show Calculator</source>
        <extracomment>A command of the tray menu</extracomment>
        <translation>Mostrar a calculadora</translation>
    </message>
    <message id="MenuShowHistory">
        <source>Show History</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Mostrar o histórico</translation>
    </message>
    <message id="MenuPreferences">
        <source>Preferences…</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message id="MenuHelp">
        <source>Help</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu: opens the user&apos;s guide</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message id="MenuQuit">
        <source>Quit</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Sair</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="MenuCut">
        <source>Cut</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Recortar</translation>
    </message>
    <message id="MenuPaste">
        <source>Paste</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Colar</translation>
    </message>
    <message id="WelcomeGnomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME&apos;s own keyboard settings, which runs the command &quot;abac --show&quot;. The preferences open next: keep &quot;Set this key in GNOME&apos;s keyboard settings&quot; ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome on GNOME, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;). The quoted checkbox is the text of GnomeShortcutCheckbox.</extracomment>
        <translation>Bem-vindo ao Abac, a calculadora que espera em segundo plano até você chamá-la.

No GNOME, a tecla de atalho dela é um atalho das próprias configurações de teclado do GNOME, que executa o comando “abac --show”. As preferências se abrem em seguida: deixe “Definir esta tecla nas configurações de teclado do GNOME” marcada e pressione OK, e %1 chamará a calculadora em qualquer aplicativo. Digite um cálculo como 12*(3+4) e pressione Enter. Ctrl+C copia o resultado; a janela volta a se ocultar sozinha.

Nas preferências, você também pode escolher outra tecla de atalho, onde a janela aparece e como os números são mostrados. Depois, você pode abri-las clicando com o botão direito na calculadora.</translation>
    </message>
    <message id="WelcomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Bem-vindo ao Abac, a calculadora que espera em segundo plano até você chamá-la.

Pressione %1 em qualquer aplicativo para chamá-la, digite um cálculo como 12*(3+4) e pressione Enter. Ctrl+C copia o resultado; a janela volta a se ocultar sozinha.

As preferências se abrem em seguida: nelas você pode escolher outra tecla de atalho, onde a janela aparece e como os números são mostrados. Depois, você pode abri-las clicando com o botão direito na calculadora.</translation>
    </message>
    <message id="WelcomeNoHotKeyText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome where the hot key does not work. %1 is the hot key (&quot;Super+Alt+C&quot;), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).</extracomment>
        <translation>Bem-vindo ao Abac, a calculadora que espera em segundo plano até você chamá-la.

A tecla de atalho dela, %1, não funciona aqui: %2. Para chamar o Abac, associe uma tecla ao comando “abac --show” nas configurações de teclado da área de trabalho. Depois, digite um cálculo como 12*(3+4) e pressione Enter. Ctrl+C copia o resultado; a janela volta a se ocultar sozinha.

As preferências se abrem em seguida: nelas você pode escolher outra tecla de atalho, onde a janela aparece e como os números são mostrados. Depois, você pode abri-las clicando com o botão direito na calculadora.</translation>
    </message>
    <message id="GuideNotInstalled">
        <source>the user&apos;s guide %1 is not installed.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the guide&apos;s file name.</extracomment>
        <translation>o guia do usuário %1 não está instalado.</translation>
    </message>
    <message id="HelpNoOpener">
        <source>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</source>
        <extracomment>Why Help opened nothing, in HelpNotOpened</extracomment>
        <translation>não há programa para abri-lo (o xdg-open, do xdg-utils, não está instalado)</translation>
    </message>
    <message id="HelpNotOpened">
        <source>Abac could not open its user&apos;s guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</source>
        <extracomment>An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener&apos;s own words), %2 the guide&apos;s path.</extracomment>
        <translation>O Abac não pôde abrir o guia do usuário: %1.

O guia é o arquivo PDF %2. Abra-o com qualquer visualizador de PDF, ou instale um (e o xdg-utils, se estiver faltando) para abri-lo pela Ajuda.</translation>
    </message>
    <message id="HistoryNotKept">
        <source>the history could not be kept in %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why.</extracomment>
        <translation>o histórico não pôde ser guardado em %1: %2</translation>
    </message>
    <message id="KeptHistoryNotDeleted">
        <source>the kept history %1 could not be deleted.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file.</extracomment>
        <translation>o histórico guardado %1 não pôde ser excluído.</translation>
    </message>
    <message id="BusObjectsTaken">
        <source>the objects %1 and %2 are taken on this connection</source>
        <extracomment>Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.</extracomment>
        <translation>os objetos %1 e %2 já estão em uso nesta conexão</translation>
    </message>
    <message id="SelectionHoldsNothing">
        <source>the selection holds nothing to calculate</source>
        <extracomment>Why the desktop&apos;s selection gave no result</extracomment>
        <translation>a seleção não contém nada para calcular</translation>
    </message>
    <message id="TextTooLong">
        <source>the text is longer than %1 bytes</source>
        <extracomment>Why a text handed to the calculator was refused. %1 is a number of bytes.</extracomment>
        <translation>o texto tem mais de %1 bytes</translation>
    </message>
    <message id="NothingSelected">
        <source>nothing is selected</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>não há nada selecionado</translation>
    </message>
    <message id="SelectionHoldsNoText">
        <source>the selection holds no text</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>a seleção não contém texto</translation>
    </message>
    <message id="SelectionTimedOut">
        <source>the program that holds the selection did not hand it over within %1 s</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate. %1 is a number of seconds.</extracomment>
        <translation>o programa que detém a seleção não a entregou em %1 s</translation>
    </message>
    <message id="NoDisplayForSelection">
        <source>there is no X display to read the selection from</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>não há display X de onde ler a seleção</translation>
    </message>
    <message id="TextHoldsNothing">
        <source>the text holds nothing to calculate</source>
        <extracomment>Why a text handed to the calculator gave no result</extracomment>
        <translation>o texto não contém nada para calcular</translation>
    </message>
    <message id="CopiedText">
        <source>Copied</source>
        <extracomment>The calculator&apos;s caption for a second after a copy</extracomment>
        <translation>Copiado</translation>
    </message>
    <message id="PreferencesText">
        <source>Preferences…</source>
        <extracomment>The calculator&apos;s caption that opens the preferences when clicked</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message id="HotKeyStays">
        <source>%1; the hot key stays %2.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays.</extracomment>
        <translation>%1; a tecla de atalho continua sendo %2.</translation>
    </message>
    <message id="HotKeyNotRegistered">
        <source>the hot key could not be registered: %1. Choose another one in the preferences, or bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>não foi possível registrar a tecla de atalho: %1. Escolha outra nas preferências ou associe uma tecla ao comando “abac --show” nas configurações de teclado da área de trabalho.</translation>
    </message>
    <message id="NoHotKeyAdvice">
        <source>no global hot key: %1. Bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings to call the calculator up.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the desktop gives no hot key.</extracomment>
        <translation>sem tecla de atalho global: %1. Associe uma tecla ao comando “abac --show” nas configurações de teclado da área de trabalho para chamar a calculadora.</translation>
    </message>
    <message id="NoGlobalHotKeys">
        <source>this desktop offers no global hot keys</source>
        <extracomment>Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences</extracomment>
        <translation>esta área de trabalho não oferece teclas de atalho globais</translation>
    </message>
    <message id="NoDisplay">
        <source>no X11 display to show the calculator on (is DISPLAY set?).
abac --calculate works without one; see abac --help.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>não há display X11 onde mostrar a calculadora (DISPLAY está definida?).
abac --calculate funciona sem display; veja abac --help.</translation>
    </message>
    <message id="WaylandDeclined">
        <source>QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its corner or kept above other windows; the calculator runs on X11 (XWayland) instead.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>QT_QPA_PLATFORM pede Wayland, mas uma janela Wayland não pode ser posta no canto escolhido nem mantida acima das outras janelas; em vez disso, a calculadora roda no X11 (XWayland).</translation>
    </message>
    <message id="WaylandWindow">
        <source>no X11 display (XWayland): the calculator runs as a Wayland window, which the desktop places where it likes and may cover with other windows.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>não há display X11 (XWayland): a calculadora roda como uma janela Wayland, que a área de trabalho posiciona onde quiser e pode cobrir com outras janelas.</translation>
    </message>
    <message id="InvalidSystemVersion">
        <source>Abac needs a newer Qt than the one installed (6.4 or later).</source>
        <extracomment>An alert at start-up when the installed Qt is too old</extracomment>
        <translation>O Abac precisa de um Qt mais recente que o instalado (6.4 ou posterior).</translation>
    </message>
    <message id="RunningDoesNotAnswer">
        <source>the calculator running in this session does not answer: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the bus library&apos;s words.</extracomment>
        <translation>a calculadora em execução nesta sessão não responde: %1</translation>
    </message>
    <message id="BusNameHeld">
        <source>another calculator holds the session bus name but does not answer; other programs cannot reach this one.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>outra calculadora detém o nome no barramento de sessão, mas não responde; outros programas não conseguem alcançar esta.</translation>
    </message>
    <message id="NoSessionBus">
        <source>no session bus (%1); other programs cannot reach the calculator.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (the bus library&apos;s words).</extracomment>
        <translation>não há barramento de sessão (%1); outros programas não conseguem alcançar a calculadora.</translation>
    </message>
    <message id="CannotStart">
        <source>cannot start %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível iniciar %1: %2</translation>
    </message>
    <message id="CannotStartProgram">
        <source>cannot start %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program.</extracomment>
        <translation>não é possível iniciar %1</translation>
    </message>
    <message id="TextRefused">
        <source>the calculator refused the text: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the calculator&apos;s reason.</extracomment>
        <translation>a calculadora recusou o texto: %1</translation>
    </message>
    <message id="NothingCalculated">
        <source>nothing calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NothingSelected, ...).</extracomment>
        <translation>nada foi calculado: %1</translation>
    </message>
    <message id="NoCalculatorReached">
        <source>no running calculator can be reached: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NoBusToReach, ...).</extracomment>
        <translation>não é possível alcançar nenhuma calculadora em execução: %1</translation>
    </message>
    <message id="CallHelperOnly">
        <source>abac-call: started by abac for the running calculator only</source>
        <extracomment>On standard error when abac-call, the helper of abac, is started by hand</extracomment>
        <translation>abac-call: é iniciado pelo abac, somente para a calculadora em execução</translation>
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
        <translation>Uso: abac [OPÇÃO]
Uma calculadora pop-up para o teclado. Iniciada sem opções, ela espera em
segundo plano até que a tecla de atalho dela (Super+Alt+C, se não for
alterada) a mostre.

  --calculate [TEXT]  calcula TEXT, ou cada linha da entrada padrão, com as
                      suas configurações e associações de teclas, e imprime
                      um resultado por linha
  --preferences       abre a janela de preferências da calculadora em
                      execução, ou inicia a calculadora com ela aberta

Estas opções se dirigem à calculadora em execução, pelo barramento de sessão:
  --show [TEXT]          mostra a calculadora, com TEXT digitado, se houver
  --show-selection       mostra a calculadora com o texto selecionado digitado
  --calculate-selection  mostra a calculadora com o texto selecionado
                         calculado
  --replace-selection    calcula o texto selecionado, põe o resultado na área
                         de transferência (para colá-lo sobre a seleção) e o
                         imprime
O texto selecionado é a seleção primária da área de trabalho: o que estiver
selecionado em qualquer programa (a área de transferência, onde a área de
trabalho não tem seleção primária).

  --help              mostra esta ajuda e sai
  --version           mostra a versão e sai

Os textos são lidos como outros programas os escrevem: o sinal e o ponto de
multiplicação valem *, o sinal de divisão e a barra valem /, o sinal de menos
(U+2212) vale - (hífens e travessões não), dígitos de outras escritas valem
0-9, e pode haver espaços entre as partes de uma expressão. Onde o resultado
não é mostrado (--calculate, --replace-selection), um texto só é calculado
quando cada caractere dele conta: um caractere que não altera nada (uma letra
que não é associação de tecla, um segundo operador), um espaço entre os
dígitos de um mesmo número, um separador de milhares onde não termina nenhum
milhar ou um texto que não termina em um resultado é recusado, e a saída de
erro padrão indica o caractere e a posição dele.

Status de saída: 0 em caso de sucesso, 1 quando a calculadora não consegue
iniciar ou nenhuma calculadora em execução pode ser alcançada, 2 em caso de
erro de uso, 3 quando um texto foi recusado: não é uma expressão, tem mais de
1 MiB ou ultrapassa um dos limites da calculadora (uma linha recusada de
--calculate recebe como resposta uma linha vazia, e a saída de erro padrão
diz qual linha e por quê), 4 quando --replace-selection não encontrou nada
para calcular (nada selecionado, nenhum texto ou só espaços na seleção, ou o
programa que detém a seleção não a entregou em um segundo; a área de
transferência fica como estava), 74 quando a entrada não pode ser lida ou os
resultados não podem ser gravados.
</translation>
    </message>
    <message id="UnknownOption">
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is what the user typed.</extracomment>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message id="TooManyTexts">
        <source>&apos;%1&apos; takes at most one TEXT; quote it</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option; TEXT as in the help.</extracomment>
        <translation>&apos;%1&apos; aceita no máximo um TEXT; use aspas</translation>
    </message>
    <message id="UnwantedArgument">
        <source>&apos;%1&apos; takes no argument</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option.</extracomment>
        <translation>&apos;%1&apos; não aceita argumento</translation>
    </message>
    <message id="HistoryTitle">
        <source>Abac History</source>
        <extracomment>The history panel&apos;s window title</extracomment>
        <translation>Histórico do Abac</translation>
    </message>
    <message id="NoBusToReach">
        <source>there is no session bus (%1)</source>
        <extracomment>Why no running calculator can be reached. %1 is the bus library&apos;s words.</extracomment>
        <translation>não há barramento de sessão (%1)</translation>
    </message>
    <message id="AbacViewMemory">
        <source>Memory: %1</source>
        <extracomment>What a screen reader says of the memory marker. %1 is the number in the memory.</extracomment>
        <translation>Memória: %1</translation>
    </message>
    <message id="AbacViewLocked">
        <source>Locked: stays open</source>
        <extracomment>What a screen reader says of a locked calculator, which does not hide by itself</extracomment>
        <translation>Fixada: permanece aberta</translation>
    </message>
    <message id="AbacViewStatusSeparator">
        <source>, </source>
        <extracomment>What a screen reader says between the parts of the calculator&apos;s state</extracomment>
        <translation>, </translation>
    </message>
    <message id="AbacViewBindings">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the list of key bindings shown in the calculator</extracomment>
        <translation>Associações de teclas</translation>
    </message>
    <message id="AbacViewMemoryCleared">
        <source>Memory cleared</source>
        <extracomment>What a screen reader says when the memory was cleared</extracomment>
        <translation>Memória limpa</translation>
    </message>
    <message id="AbacViewUnlocked">
        <source>Unlocked</source>
        <extracomment>What a screen reader says when the lock was taken off</extracomment>
        <translation>Desafixada</translation>
    </message>
    <message id="AbacViewName">
        <source>Abac</source>
        <extracomment>What a screen reader calls the calculator&apos;s display: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="HistoryTextName">
        <source>History</source>
        <extracomment>What a screen reader calls the history panel&apos;s text</extracomment>
        <translation>Histórico</translation>
    </message>
    <message id="CtrlCellOn">
        <source>With Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is ticked</extracomment>
        <translation>Com Ctrl</translation>
    </message>
    <message id="CtrlCellOff">
        <source>Without Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is not ticked</extracomment>
        <translation>Sem Ctrl</translation>
    </message>
    <message id="BindingTableName">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the key bindings&apos; table in the preferences</extracomment>
        <translation>Associações de teclas</translation>
    </message>
    <message id="PlaceGroupName">
        <source>Place</source>
        <extracomment>What a screen reader calls the group of the window&apos;s five places in the preferences</extracomment>
        <translation>Posição</translation>
    </message>
    <message id="DesktopGenericName">
        <source>Calculator</source>
        <extracomment>The menu entry&apos;s GenericName: the kind of program, as menus list it</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message id="DesktopKeywords">
        <source>calculator;arithmetic;math;pop-up;hotkey;</source>
        <extracomment>The menu entry&apos;s Keywords: words a search in the menu finds it by, each followed by a semicolon; keep the English ones that users of the language type too</extracomment>
        <translation>calculadora;aritmética;matemática;cálculo;pop-up;atalho;tecla de atalho;calculator;math;hotkey;</translation>
    </message>
    <message id="DesktopShowAction">
        <source>Show the Calculator</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Mostrar a calculadora</translation>
    </message>
    <message id="DesktopPreferencesAction">
        <source>Preferences</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Preferências</translation>
    </message>
    <message id="MetainfoSummary">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The one-line summary software centres show under the name</extracomment>
        <translation>Calculadora pop-up para o teclado</translation>
    </message>
    <message id="MetainfoIntroduction">
        <source>Abac waits in the background. A global hot key brings up a borderless, translucent window; you type an expression straight on the keyboard, press Return, copy the result, and the window hides again by itself.</source>
        <extracomment>The description in software centres, its first paragraph</extracomment>
        <translation>O Abac espera em segundo plano. Uma tecla de atalho global abre uma janela translúcida e sem bordas; você digita uma expressão diretamente no teclado, pressiona Enter, copia o resultado e a janela volta a se ocultar sozinha.</translation>
    </message>
    <message id="MetainfoMemory">
        <source>A memory register and a history browsed with the arrow keys</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Um registro de memória e um histórico percorrido com as teclas de seta</translation>
    </message>
    <message id="MetainfoBindings">
        <source>Key bindings, macros and scientific functions of your own choosing</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Associações de teclas, macros e funções científicas à sua escolha</translation>
    </message>
    <message id="MetainfoNumbers">
        <source>Numbers shown in your locale&apos;s format, exactly as they are read back</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Números mostrados no formato da sua localidade, exatamente como são lidos de volta</translation>
    </message>
    <message id="MetainfoCommandLine">
        <source>The same calculator for scripts and editors on the command line</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>A mesma calculadora na linha de comando, para scripts e editores</translation>
    </message>
    <message id="FadeNone">
        <source>No fading</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Sem esmaecimento</translation>
    </message>
    <message id="FadeIn">
        <source>Fade in only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Só ao aparecer</translation>
    </message>
    <message id="FadeOut">
        <source>Fade out only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Só ao sumir</translation>
    </message>
    <message id="FadeInAndOut">
        <source>Fade in and out</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Ao aparecer e ao sumir</translation>
    </message>
    <message id="PreferencesTitle">
        <source>Abac Preferences</source>
        <extracomment>The preferences window&apos;s title</extracomment>
        <translation>Preferências do Abac</translation>
    </message>
    <message id="WindowGroup">
        <source>Calculator window</source>
        <extracomment>A group of the preferences: where and how the calculator window shows</extracomment>
        <translation>Janela da calculadora</translation>
    </message>
    <message id="PlaceTopLeft">
        <source>Top left</source>
        <extracomment>One of the calculator window&apos;s five places on the screen, a button&apos;s tooltip</extracomment>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message id="PlaceTopRight">
        <source>Top right</source>
        <translation>Canto superior direito</translation>
    </message>
    <message id="PlaceCentre">
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message id="PlaceBottomLeft">
        <source>Bottom left</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message id="PlaceBottomRight">
        <source>Bottom right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message id="PlaceCaption">
        <source>Place:</source>
        <extracomment>Before the five buttons of the calculator window&apos;s places</extracomment>
        <translation>Posição:</translation>
    </message>
    <message id="OpacityCaption">
        <source>Opacity of the &amp;boxes:</source>
        <extracomment>Before the slider of the calculator&apos;s boxes&apos; opacity</extracomment>
        <translation>Opacidade das cai&amp;xas:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideAfterCaption">
        <source>&amp;Hide after:</source>
        <extracomment>Before the slider of the time without keys after which the calculator hides</extracomment>
        <translation>Ocul&amp;tar após:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="FadingCaption">
        <source>&amp;Fading:</source>
        <extracomment>Before the list of fades: whether the calculator fades in and out</extracomment>
        <translation>&amp;Esmaecimento:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HotKeyGroup">
        <source>Hot key</source>
        <extracomment>A group of the preferences: the global key that shows the calculator</extracomment>
        <translation>Tecla de atalho</translation>
    </message>
    <message id="HotKeyFieldTip">
        <source>Click here and press the key that shows the calculator</source>
        <extracomment>The hot key field&apos;s tooltip</extracomment>
        <translation>Clique aqui e pressione a tecla que mostra a calculadora</translation>
    </message>
    <message id="HotKeyHint">
        <source>Click the field and press the key that brings up the calculator.</source>
        <extracomment>Under the hot key field</extracomment>
        <translation>Clique no campo e pressione a tecla que deve chamar a calculadora.</translation>
    </message>
    <message id="BehaviourGroup">
        <source>Behaviour</source>
        <extracomment>A group of the preferences: what the calculator does</extracomment>
        <translation>Comportamento</translation>
    </message>
    <message id="ClearOnHideCheckbox">
        <source>Cl&amp;ear the calculator when it hides</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>&amp;Limpar a calculadora ao ocultá-la</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideOnCopyCheckbox">
        <source>Hide after co&amp;pying the result</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>Ocultar após co&amp;piar o resultado</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="CalculateWhileTypingCheckbox">
        <source>Calculate &amp;while typing</source>
        <extracomment>A checkbox of the preferences: results show as the expression is typed</extracomment>
        <translation>Calcular &amp;durante a digitação</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowBindingsCheckbox">
        <source>Show the &amp;key bindings in the calculator</source>
        <extracomment>A checkbox of the preferences: the calculator lists its key bindings</extracomment>
        <translation>&amp;Mostrar as associações de teclas na calculadora</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowTrayIconCheckbox">
        <source>Show the &amp;tray icon</source>
        <extracomment>A checkbox of the preferences: the icon in the desktop&apos;s tray (notification area)</extracomment>
        <translation>Mostrar o ícone na área de &amp;notificação</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="StartAtLoginCheckbox">
        <source>Start Abac at &amp;login</source>
        <extracomment>A checkbox of the preferences: the calculator starts when the user logs in</extracomment>
        <translation>&amp;Iniciar o Abac junto com a sessão</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeepHistoryCheckbox">
        <source>Keep the history when Abac &amp;quits</source>
        <extracomment>A checkbox of the preferences: the history is kept for the next start</extracomment>
        <translation>Manter o &amp;histórico ao sair do Abac</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="NoTrayNote">
        <source>(no tray is running)</source>
        <extracomment>Beside ShowTrayIconCheckbox while the desktop has no tray</extracomment>
        <translation>(nenhuma ativa)</translation>
    </message>
    <message id="NoTrayExplained">
        <source>No tray is running on this desktop, so the icon cannot be shown; it appears as soon as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator support, adds one.</source>
        <extracomment>NoTrayNote&apos;s tooltip</extracomment>
        <translation>Não há área de notificação em execução nesta área de trabalho, então o ícone não pode ser mostrado; ele aparece assim que uma área de notificação for iniciada. No GNOME, uma extensão para ícones na área de notificação, como o suporte a AppIndicator, adiciona uma.</translation>
    </message>
    <message id="NumbersGroup">
        <source>Numbers</source>
        <extracomment>A group of the preferences: how numbers are shown</extracomment>
        <translation>Números</translation>
    </message>
    <message id="DecimalPlacesCaption">
        <source>&amp;Decimal places, at most:</source>
        <extracomment>Before the list of the largest number of digits after the decimal separator</extracomment>
        <translation>Ca&amp;sas decimais, no máximo:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="GroupThousandsCheckbox">
        <source>&amp;Group thousands</source>
        <extracomment>A checkbox of the preferences: thousands separators in the numbers shown</extracomment>
        <translation>A&amp;grupar milhares</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="SampleCaption">
        <source>Sample:</source>
        <extracomment>Before a number shown as the settings above it would show it</extracomment>
        <translation>Exemplo:</translation>
    </message>
    <message id="ScientificNever">
        <source>Never</source>
        <extracomment>The first choice of the scientific notation list</extracomment>
        <translation>Nunca</translation>
    </message>
    <message id="ScientificCaption">
        <source>&amp;Scientific notation:</source>
        <extracomment>Before the list of when results are shown as a number times a power of ten</extracomment>
        <translation>Notação cientí&amp;fica:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyBindingsGroup">
        <source>Key bindings</source>
        <extracomment>A group of the preferences: the table of keys and what they do</extracomment>
        <translation>Associações de teclas</translation>
    </message>
    <message id="ContactButton">
        <source>Contact</source>
        <extracomment>A button of the preferences that writes an e-mail to the makers</extracomment>
        <translation>Contato</translation>
    </message>
    <message id="WebsiteButton">
        <source>Website</source>
        <extracomment>A button of the preferences that opens the makers&apos; website</extracomment>
        <translation>Site</translation>
    </message>
    <message id="DonateButton">
        <source>Donate</source>
        <extracomment>A button of the preferences that opens the makers&apos; donation page</extracomment>
        <translation>Doar</translation>
    </message>
    <message id="HotKeyFallback">
        <source>bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings</source>
        <extracomment>The other way to call the calculator up, the last part of HotKeyUnavailableText, HotKeyKeptText and HotKeyNotWorkingText</extracomment>
        <translation>associe uma tecla ao comando “abac --show” nas configurações de teclado da área de trabalho</translation>
    </message>
    <message id="HotKeyUnavailableText">
        <source>Abac cannot set a hot key here: %1. To call it up with a key, %2.</source>
        <extracomment>In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.</extracomment>
        <translation>O Abac não pode definir uma tecla de atalho aqui: %1. Para chamá-lo com uma tecla, %2.</translation>
    </message>
    <message id="HotKeyNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK, or %2.</source>
        <extracomment>In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2 HotKeyFallback.</extracomment>
        <translation>A tecla de atalho não funciona: %1. Escolha outra tecla ou outros modificadores e pressione OK, ou %2.</translation>
    </message>
    <message id="OpacityValue">
        <source>%1 %</source>
        <extracomment>Beside the opacity slider. %1 is a number from 10 to 100.</extracomment>
        <translation>%1%</translation>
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
        <translation>O Abac não pôde salvar as configurações em %1, então elas só valem até o Abac ser fechado. Pressione OK para tentar novamente.</translation>
    </message>
    <message id="ShortcutNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK.</source>
        <extracomment>In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>A tecla de atalho não funciona: %1. Escolha outra tecla ou outros modificadores e pressione OK.</translation>
    </message>
    <message id="StartAtLoginNotChanged">
        <source>the start at login could not be changed: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>não foi possível alterar a inicialização junto com a sessão: %1</translation>
    </message>
    <message id="GnomeShortcutNotRemoved">
        <source>the shortcut could not be taken out of GNOME&apos;s keyboard settings: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>não foi possível remover o atalho das configurações de teclado do GNOME: %1</translation>
    </message>
    <message id="NoHomeForLoginEntry">
        <source>there is no home folder to keep the entry in</source>
        <extracomment>Why the start at login could not be set</extracomment>
        <translation>não há pasta pessoal onde guardar a entrada de inicialização</translation>
    </message>
    <message id="LockFolderNotOwn">
        <source>%1 is not a private folder of this user&apos;s: the calculator keeps no locks there and starts without them. Set XDG_RUNTIME_DIR to a private folder of the user&apos;s.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a folder.</extracomment>
        <translation>%1 não é uma pasta privada deste usuário: a calculadora não guarda seus bloqueios ali e inicia sem eles. Defina XDG_RUNTIME_DIR como uma pasta privada do usuário.</translation>
    </message>
</context>
</TS>
