<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="ActionHide">
        <source>Hide</source>
        <extracomment>The name of a key binding&apos;s action</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message id="ActionClear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="ActionLock">
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message id="ActionQuit">
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message id="ActionStoreMemory">
        <source>Store memory</source>
        <translation>Сохранить в памяти</translation>
    </message>
    <message id="ActionGetMemory">
        <source>Recall memory</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message id="ActionClearMemory">
        <source>Clear memory</source>
        <translation>Очистить память</translation>
    </message>
    <message id="ActionTan">
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message id="ActionAtan">
        <source>Arc tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message id="ActionTanh">
        <source>Hyperbolic tangent</source>
        <translation>Гиперболический тангенс</translation>
    </message>
    <message id="ActionSin">
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message id="ActionAsin">
        <source>Arc sine</source>
        <translation>Арксинус</translation>
    </message>
    <message id="ActionSinh">
        <source>Hyperbolic sine</source>
        <translation>Гиперболический синус</translation>
    </message>
    <message id="ActionCos">
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message id="ActionAcos">
        <source>Arc cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message id="ActionCosh">
        <source>Hyperbolic cosine</source>
        <translation>Гиперболический косинус</translation>
    </message>
    <message id="ActionSqrt">
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message id="ActionLn">
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message id="ActionLog2">
        <source>Base-2 logarithm</source>
        <translation>Двоичный логарифм</translation>
    </message>
    <message id="ActionLog10">
        <source>Base-10 logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message id="ActionPi">
        <source>Pi</source>
        <translation>Число пи</translation>
    </message>
    <message id="ActionShowHideHistory">
        <source>Show or hide the history</source>
        <translation>Показать или скрыть историю</translation>
    </message>
    <message id="KeyClear">
        <source>Clear</source>
        <extracomment>The Clear key of a keypad (where others have NumLock), as the desktop names it</extracomment>
        <translation>Очистить</translation>
    </message>
    <message id="KeyDelete">
        <source>Delete</source>
        <extracomment>The forward Delete key, as the desktop names it</extracomment>
        <translation>Del</translation>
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
        <translation>не удаётся прочитать сохранённые привязки клавиш («Actions»); используются стандартные привязки.</translation>
    </message>
    <message id="FileIsLink">
        <source>it is a symbolic link</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>это символьная ссылка</translation>
    </message>
    <message id="FileNotRegular">
        <source>it is not a regular file</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message id="FileTooLarge">
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a file of the user&apos;s was not read. %1 is a number of bytes.</extracomment>
        <translation>файл слишком большой (предел в байтах: %1)</translation>
    </message>
    <message id="NotASetting">
        <source>line %1 is not a setting</source>
        <extracomment>Why the settings file could not be read. %1 is a line number.</extracomment>
        <translation>строка %1 не является настройкой</translation>
    </message>
    <message id="NoHomeForSettings">
        <source>there is no home directory for the settings (HOME is not set and the user has none in the password database); using the default settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>нет домашней папки для настроек (переменная HOME не задана, а в базе паролей у пользователя её нет); используются настройки по умолчанию.</translation>
    </message>
    <message id="SettingsUnreadable">
        <source>the settings file %1 cannot be read: %2; using the default settings. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it cannot be read.</extracomment>
        <translation>не удаётся прочитать файл настроек %1: %2; используются настройки по умолчанию. При следующем сохранении настроек он будет переименован в %1.bad (или в первое свободное из имён .bad.1, .bad.2, …).</translation>
    </message>
    <message id="SettingsPartlyUnreadable">
        <source>the settings file %1 cannot be read: %2; using the settings that can be read. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>As SettingsUnreadable, where some of the settings could be read</extracomment>
        <translation>не удаётся прочитать файл настроек %1: %2; используются те настройки, которые удалось прочитать. При следующем сохранении настроек он будет переименован в %1.bad (или в первое свободное из имён .bad.1, .bad.2, …).</translation>
    </message>
    <message id="SettingsNotSavedNoHome">
        <source>the settings were not saved: there is no home directory</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>настройки не сохранены: нет домашней папки</translation>
    </message>
    <message id="SettingsNotSaved">
        <source>the settings were not saved: %1; %2 keeps what it held</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why, %2 the settings file.</extracomment>
        <translation>настройки не сохранены: %1; в %2 осталось прежнее содержимое</translation>
    </message>
    <message id="SettingsKeptAside">
        <source>the settings file that could not be read is kept as %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file&apos;s new name.</extracomment>
        <translation>файл настроек, который не удалось прочитать, сохранён как %1</translation>
    </message>
    <message id="CannotMakeFolder">
        <source>cannot make the folder %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message id="CannotWriteIn">
        <source>cannot write in %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся записать в %1: %2</translation>
    </message>
    <message id="CannotWriteFile">
        <source>cannot write %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message id="NotMovedAside">
        <source>%1 could not be moved aside: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 why.</extracomment>
        <translation>не удалось переместить %1: %2</translation>
    </message>
    <message id="CannotReplaceFile">
        <source>cannot replace %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message id="AsideNamesTaken">
        <source>every name from %1.bad to %1.bad.%2 is taken</source>
        <extracomment>Why a file that could not be read was not moved aside. %1 is the file, %2 a number.</extracomment>
        <translation>все имена от %1.bad до %1.bad.%2 заняты</translation>
    </message>
    <message id="LineTooLong">
        <source>line %1 not calculated: it is longer than %2 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 a number of bytes.</extracomment>
        <translation>строка %1 не вычислена: она слишком длинная (предел в байтах: %2)</translation>
    </message>
    <message id="TextTooLongToCalculate">
        <source>the text not calculated: it is longer than %1 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is a number of bytes.</extracomment>
        <translation>текст не вычислен: он слишком длинный (предел в байтах: %1)</translation>
    </message>
    <message id="LineNotCalculated">
        <source>line %1 not calculated: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 why (RefusedKey, ...).</extracomment>
        <translation>строка %1 не вычислена: %2</translation>
    </message>
    <message id="TextNotCalculated">
        <source>the text not calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is why (RefusedKey, ...).</extracomment>
        <translation>текст не вычислен: %1</translation>
    </message>
    <message id="CannotReadInput">
        <source>cannot read the standard input: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать стандартный ввод: %1</translation>
    </message>
    <message id="HistoryDamaged">
        <source>it is damaged or not a history</source>
        <extracomment>Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside</extracomment>
        <translation>файл повреждён или не содержит истории</translation>
    </message>
    <message id="HistoryNotRead">
        <source>the kept history %1 could not be read (%2), nor moved aside (%3); the history starts empty and is not kept in this run.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 why it could not be moved aside.</extracomment>
        <translation>не удалось ни прочитать сохранённую историю %1 (%2), ни переместить её (%3); история начинается заново и в этом сеансе не сохраняется.</translation>
    </message>
    <message id="HistoryMovedAside">
        <source>the kept history %1 could not be read (%2); it was moved to %3 and the history starts empty.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>не удалось прочитать сохранённую историю %1 (%2); она перемещена в %3, а история начинается заново.</translation>
    </message>
    <message id="NoHomeForHistory">
        <source>there is no home folder to keep it in</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>нет домашней папки, где её можно хранить</translation>
    </message>
    <message id="HistoryFileLeftAlone">
        <source>the file there could not be read nor moved aside, and is left as it is</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>файл, который там лежит, не удалось ни прочитать, ни переместить, и он оставлен как есть</translation>
    </message>
    <message id="RefusedIncomplete">
        <source>the text ends before the expression is complete</source>
        <extracomment>Why a text from another program was not calculated</extracomment>
        <translation>выражение в тексте не завершено</translation>
    </message>
    <message id="CharacterShown">
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the character, %2 its code (&quot;U+0078&quot;)</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
    <message id="CharacterLineBreak">
        <source>a line break (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+000A&quot;)</extracomment>
        <translation>перевод строки (%1)</translation>
    </message>
    <message id="CharacterTab">
        <source>a tab (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+0009&quot;)</extracomment>
        <translation>табуляция (%1)</translation>
    </message>
    <message id="CharacterSpace">
        <source>a space (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+00A0&quot;)</extracomment>
        <translation>пробел (%1)</translation>
    </message>
    <message id="RefusedChangesNothing">
        <source>character %1, %2, changes nothing in the expression</source>
        <extracomment>Why a text from another program was not calculated: %1 the character&apos;s place (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)</extracomment>
        <translation>символ № %1, %2, ничего не меняет в выражении</translation>
    </message>
    <message id="RefusedJoinsNumbers">
        <source>character %1, %2, stands between the digits of one number</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>символ № %1, %2, стоит между цифрами одного числа</translation>
    </message>
    <message id="RefusedGrouping">
        <source>character %1, %2, is not where a thousands separator goes</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>символ № %1, %2, стоит там, где не может быть разделителя разрядов</translation>
    </message>
    <message id="RefusedAfterBracket">
        <source>character %1, %2, follows a closing bracket without an operator</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>символ № %1, %2, следует за закрывающей скобкой без оператора</translation>
    </message>
    <message id="RefusedKey">
        <source>character %1, %2, is a key, not text</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>символ № %1, %2, — это клавиша, а не текст</translation>
    </message>
    <message id="LimitNesting">
        <source>brackets and functions are nested more than %1 deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>скобки и функции вложены слишком глубоко (предел уровней: %1)</translation>
    </message>
    <message id="LimitDepth">
        <source>the end of the expression is nested more than %1 levels deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>конец выражения вложен слишком глубоко (предел уровней: %1)</translation>
    </message>
    <message id="LimitNumberLength">
        <source>a number is longer than %1 characters</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>число слишком длинное (предел в символах: %1)</translation>
    </message>
    <message id="CannotWriteResults">
        <source>cannot write the results: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>не удаётся записать результаты: %1</translation>
    </message>
    <message id="OpenerStatus">
        <source>xdg-open: status %1</source>
        <extracomment>Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.</extracomment>
        <translation>xdg-open: код завершения %1</translation>
    </message>
    <message id="GnomeSettingsMissing">
        <source>GNOME&apos;s keyboard settings are not installed</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>настройки клавиатуры GNOME не установлены</translation>
    </message>
    <message id="GnomeSettingsNotKept">
        <source>GNOME&apos;s settings are not kept on this system</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>в этой системе настройки GNOME не сохраняются</translation>
    </message>
    <message id="KeyUnknownToGnome">
        <source>the hot key (key number %1) has no name GNOME knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>у комбинации клавиш (клавиша номер %1) нет имени, известного GNOME</translation>
    </message>
    <message id="HotKeyTakenBy">
        <source>%1 is taken by %2</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;), %2 the shortcut or program that has it.</extracomment>
        <translation>%1 уже занята: %2</translation>
    </message>
    <message id="GnomeShortcutNotSet">
        <source>it is not set in GNOME&apos;s keyboard settings</source>
        <extracomment>Why the hot key does not work on GNOME</extracomment>
        <translation>она не задана в настройках клавиатуры GNOME</translation>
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
        <translation>в этом сеансе Wayland портал графической среды не предлагает глобальных комбинаций клавиш (%1)</translation>
    </message>
    <message id="NoX11Display">
        <source>the application has no X11 display</source>
        <extracomment>Why the desktop gives no hot key</extracomment>
        <translation>у приложения нет дисплея X11</translation>
    </message>
    <message id="DesktopComment">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The menu entry&apos;s Comment: what the program is, in a few words</extracomment>
        <translation>Всплывающий калькулятор, управляемый с клавиатуры</translation>
    </message>
    <message id="PortalShortcutDescription">
        <source>Show the calculator</source>
        <extracomment>The hot key&apos;s name in the desktop&apos;s own shortcut settings (KDE&apos;s System Settings)</extracomment>
        <translation>Показать калькулятор</translation>
    </message>
    <message id="PortalNoBus">
        <source>no D-Bus session bus</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>нет сеансовой шины D-Bus</translation>
    </message>
    <message id="PortalNoVersion">
        <source>the portal reports no usable version</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>портал не сообщает пригодной версии</translation>
    </message>
    <message id="PortalCannotListen">
        <source>cannot listen to the desktop portal&apos;s answers</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>не удаётся получать ответы портала графической среды</translation>
    </message>
    <message id="PortalRefused">
        <source>the desktop portal refused %1: %2</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method, %2 its words.</extracomment>
        <translation>портал графической среды отклонил %1: %2</translation>
    </message>
    <message id="PortalNoAnswer">
        <source>the desktop portal did not answer %1</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>портал графической среды не ответил на %1</translation>
    </message>
    <message id="PortalDeclined">
        <source>the shortcut was declined on the desktop</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>графическая среда отклонила комбинацию клавиш</translation>
    </message>
    <message id="PortalNoShortcuts">
        <source>the desktop portal opened no shortcut session (this desktop does not seem to provide global shortcuts)</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>портал графической среды не открыл сеанс комбинаций клавиш (похоже, эта среда не поддерживает глобальные комбинации клавиш)</translation>
    </message>
    <message id="PortalEndedUnanswered">
        <source>the desktop portal ended %1 unanswered</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>портал графической среды завершил %1 без ответа</translation>
    </message>
    <message id="PortalCannotListenToSignals">
        <source>cannot listen to the desktop portal&apos;s shortcut signals</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>не удаётся получать сигналы комбинаций клавиш от портала графической среды</translation>
    </message>
    <message id="KeyUnknownToPortal">
        <source>the hot key (key number %1) has no name the desktop portal knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>у комбинации клавиш (клавиша номер %1) нет имени, известного порталу графической среды</translation>
    </message>
    <message id="PortalNoSession">
        <source>the desktop portal opened no shortcut session</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>портал графической среды не открыл сеанс комбинаций клавиш</translation>
    </message>
    <message id="PortalBoundNoKey">
        <source>the desktop bound no key for %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key as the portal names it.</extracomment>
        <translation>графическая среда не назначила клавишу для %1</translation>
    </message>
    <message id="PortalKeepsItsKey">
        <source>the desktop keeps its own key for the shortcut (%1); change it in the desktop&apos;s keyboard settings</source>
        <extracomment>Why a hot key was not taken. %1 is the key the desktop keeps.</extracomment>
        <translation>графическая среда оставляет для этой комбинации свою клавишу (%1); измените её в настройках клавиатуры графической среды</translation>
    </message>
    <message id="PortalBoundNoShortcut">
        <source>the desktop portal bound no shortcut</source>
        <extracomment>Why a hot key was not taken</extracomment>
        <translation>портал графической среды не назначил комбинацию клавиш</translation>
    </message>
    <message id="HotKeyNotTaken">
        <source>the desktop did not take %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>графическая среда не приняла %1</translation>
    </message>
    <message id="KeyUnknownToX11">
        <source>the hot key (key number %1) has no X11 key</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>у комбинации клавиш (клавиша номер %1) нет соответствия в X11</translation>
    </message>
    <message id="HotKeyTakenByAnotherProgram">
        <source>%1 is taken by another program</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>%1 уже занята другой программой</translation>
    </message>
    <message id="AddActionButton">
        <source>&amp;Add</source>
        <extracomment>The button under the key bindings&apos; table that adds a binding</extracomment>
        <translation>&amp;Добавить</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="RemoveActionButton">
        <source>&amp;Remove</source>
        <extracomment>The button under the key bindings&apos; table that removes the chosen binding</extracomment>
        <translation>&amp;Удалить</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyNone">
        <source>No key</source>
        <extracomment>The first choice of the binding table&apos;s key list: the binding has no key</extracomment>
        <translation>Без клавиши</translation>
    </message>
    <message id="ActionNone">
        <source>No action</source>
        <extracomment>The first choice of the binding table&apos;s action list: the binding does nothing</extracomment>
        <translation>Без действия</translation>
    </message>
    <message id="ActionMacro">
        <source>Macro</source>
        <extracomment>A choice of the binding table&apos;s action list: the key types a text of its own</extracomment>
        <translation>Макрос</translation>
    </message>
    <message id="ColumnKey">
        <source>Key</source>
        <extracomment>A column of the key bindings&apos; table in the preferences</extracomment>
        <translation>Клавиша</translation>
    </message>
    <message id="ColumnCtrl">
        <source>Ctrl</source>
        <extracomment>A column of the key bindings&apos; table: whether the key is pressed with Ctrl</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message id="ColumnAction">
        <source>Action</source>
        <extracomment>A column of the key bindings&apos; table</extracomment>
        <translation>Действие</translation>
    </message>
    <message id="ColumnDescription">
        <source>Description</source>
        <extracomment>A column of the key bindings&apos; table: the binding&apos;s text in the calculator</extracomment>
        <translation>Описание</translation>
    </message>
    <message id="ColumnMacro">
        <source>Macro</source>
        <extracomment>A column of the key bindings&apos; table: the text a macro types</extracomment>
        <translation>Макрос</translation>
    </message>
    <message id="HotKeyFieldName">
        <source>Hot key</source>
        <extracomment>The hot key field&apos;s name for screen readers</extracomment>
        <translation>Комбинация клавиш</translation>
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
        <translation>Abac: %1 показывает калькулятор</translation>
    </message>
    <message id="GnomeShortcutCheckbox">
        <source>Set this key in GNOME&apos;s keyboard settings</source>
        <extracomment>A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it</extracomment>
        <translation>Задать эту комбинацию в настройках клавиатуры GNOME</translation>
    </message>
    <message id="GnomeShortcutExplained">
        <source>On GNOME the hot key is a shortcut in GNOME&apos;s keyboard settings that runs &quot;abac --show&quot;. With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</source>
        <extracomment>Under GnomeShortcutCheckbox in the preferences on GNOME</extracomment>
        <translation>В GNOME комбинация клавиш задаётся в настройках клавиатуры GNOME и запускает «abac --show». Если флажок установлен, кнопка OK задаёт её там или меняет; если снят, OK её удаляет.</translation>
    </message>
    <message id="ScientificNotationItem">
        <source>Unless 1E-%1 &lt; x &lt; 1E%1</source>
        <extracomment>A choice of the preferences&apos; scientific notation list. %1 is a number of digits: results outside the range are shown as a number times a power of ten.</extracomment>
        <translation>Вне диапазона 1E-%1 &lt; x &lt; 1E%1</translation>
    </message>
    <message id="HotKeyKeptText">
        <source>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</source>
        <extracomment>In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays, %3 the other way to call the calculator up.</extracomment>
        <translation>%1, поэтому Abac оставляет комбинацию клавиш %2. Чтобы изменить её, выберите свободную клавишу и нажмите OK или %3.</translation>
    </message>
    <message id="ScientificNotationNeverRule">
        <source>Every result is shown in full, never as a number times a power of ten.</source>
        <extracomment>The scientific notation list&apos;s tooltip for Never</extracomment>
        <translation>Все результаты показываются полностью, никогда — как число, умноженное на степень десяти.</translation>
    </message>
    <message id="ScientificNotationRule">
        <source>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</source>
        <extracomment>The scientific notation list&apos;s tooltip. %1 is the number of digits chosen.</extracomment>
        <translation>Результаты от 1E%1 и больше, от 1E-%1 и меньше, 0 и отрицательные результаты показываются как число, умноженное на степень десяти; остальные — полностью.</translation>
    </message>
    <message id="MenuShowCalculator">
        <source>Show Calculator</source>
        <extracomment>A command of the tray menu</extracomment>
        <translation>Показать калькулятор</translation>
    </message>
    <message id="MenuShowHistory">
        <source>Show History</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Показать историю</translation>
    </message>
    <message id="MenuPreferences">
        <source>Preferences…</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Параметры…</translation>
    </message>
    <message id="MenuHelp">
        <source>Help</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu: opens the user&apos;s guide</extracomment>
        <translation>Справка</translation>
    </message>
    <message id="MenuQuit">
        <source>Quit</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>Выйти</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Копировать</translation>
    </message>
    <message id="MenuCut">
        <source>Cut</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Вырезать</translation>
    </message>
    <message id="MenuPaste">
        <source>Paste</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>Вставить</translation>
    </message>
    <message id="WelcomeGnomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME&apos;s own keyboard settings, which runs the command &quot;abac --show&quot;. The preferences open next: keep &quot;Set this key in GNOME&apos;s keyboard settings&quot; ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome on GNOME, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;). The quoted checkbox is the text of GnomeShortcutCheckbox.</extracomment>
        <translation>Добро пожаловать в Abac — калькулятор, который ждёт в фоне, пока вы его не вызовете.

В GNOME его комбинация клавиш задаётся в собственных настройках клавиатуры GNOME и запускает команду «abac --show». Сейчас откроются параметры: оставьте флажок «Задать эту комбинацию в настройках клавиатуры GNOME» установленным и нажмите OK, и тогда %1 будет вызывать калькулятор в любом приложении. Введите выражение, например 12*(3+4), и нажмите Enter. Ctrl+C копирует результат; окно потом скрывается само.

В параметрах можно также выбрать другую комбинацию клавиш, место, где появляется окно, и формат чисел. Позже их можно открыть щелчком правой кнопкой мыши по калькулятору.</translation>
    </message>
    <message id="WelcomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Добро пожаловать в Abac — калькулятор, который ждёт в фоне, пока вы его не вызовете.

Чтобы вызвать его, нажмите %1 в любом приложении, введите выражение, например 12*(3+4), и нажмите Enter. Ctrl+C копирует результат; окно потом скрывается само.

Сейчас откроются параметры: в них можно выбрать другую комбинацию клавиш, место, где появляется окно, и формат чисел. Позже их можно открыть щелчком правой кнопкой мыши по калькулятору.</translation>
    </message>
    <message id="WelcomeNoHotKeyText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome where the hot key does not work. %1 is the hot key (&quot;Super+Alt+C&quot;), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).</extracomment>
        <translation>Добро пожаловать в Abac — калькулятор, который ждёт в фоне, пока вы его не вызовете.

Его комбинация клавиш %1 здесь не работает: %2. Чтобы вызывать Abac, назначьте клавишу команде «abac --show» в настройках клавиатуры графической среды. Затем введите выражение, например 12*(3+4), и нажмите Enter. Ctrl+C копирует результат; окно потом скрывается само.

Сейчас откроются параметры: в них можно выбрать другую комбинацию клавиш, место, где появляется окно, и формат чисел. Позже их можно открыть щелчком правой кнопкой мыши по калькулятору.</translation>
    </message>
    <message id="GuideNotInstalled">
        <source>the user&apos;s guide %1 is not installed.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the guide&apos;s file name.</extracomment>
        <translation>руководство пользователя %1 не установлено.</translation>
    </message>
    <message id="HelpNoOpener">
        <source>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</source>
        <extracomment>Why Help opened nothing, in HelpNotOpened</extracomment>
        <translation>нет программы, которой его можно открыть (xdg-open из пакета xdg-utils не установлен)</translation>
    </message>
    <message id="HelpNotOpened">
        <source>Abac could not open its user&apos;s guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</source>
        <extracomment>An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener&apos;s own words), %2 the guide&apos;s path.</extracomment>
        <translation>Abac не удалось открыть руководство пользователя: %1.

Руководство — это PDF-файл %2. Откройте его в любой программе просмотра PDF или установите такую программу (и xdg-utils, если его нет), чтобы открывать его из «Справки».</translation>
    </message>
    <message id="HistoryNotKept">
        <source>the history could not be kept in %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why.</extracomment>
        <translation>не удалось сохранить историю в %1: %2</translation>
    </message>
    <message id="KeptHistoryNotDeleted">
        <source>the kept history %1 could not be deleted.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file.</extracomment>
        <translation>не удалось удалить сохранённую историю %1.</translation>
    </message>
    <message id="BusObjectsTaken">
        <source>the objects %1 and %2 are taken on this connection</source>
        <extracomment>Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.</extracomment>
        <translation>объекты %1 и %2 в этом соединении уже заняты</translation>
    </message>
    <message id="SelectionHoldsNothing">
        <source>the selection holds nothing to calculate</source>
        <extracomment>Why the desktop&apos;s selection gave no result</extracomment>
        <translation>в выделении нечего вычислять</translation>
    </message>
    <message id="TextTooLong">
        <source>the text is longer than %1 bytes</source>
        <extracomment>Why a text handed to the calculator was refused. %1 is a number of bytes.</extracomment>
        <translation>текст слишком длинный (предел в байтах: %1)</translation>
    </message>
    <message id="NothingSelected">
        <source>nothing is selected</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>ничего не выделено</translation>
    </message>
    <message id="SelectionHoldsNoText">
        <source>the selection holds no text</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>в выделении нет текста</translation>
    </message>
    <message id="SelectionTimedOut">
        <source>the program that holds the selection did not hand it over within %1 s</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate. %1 is a number of seconds.</extracomment>
        <translation>программа, которой принадлежит выделение, не передала его за %1 с</translation>
    </message>
    <message id="NoDisplayForSelection">
        <source>there is no X display to read the selection from</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>нет дисплея X, с которого можно прочитать выделение</translation>
    </message>
    <message id="TextHoldsNothing">
        <source>the text holds nothing to calculate</source>
        <extracomment>Why a text handed to the calculator gave no result</extracomment>
        <translation>в тексте нечего вычислять</translation>
    </message>
    <message id="CopiedText">
        <source>Copied</source>
        <extracomment>The calculator&apos;s caption for a second after a copy</extracomment>
        <translation>Скопировано</translation>
    </message>
    <message id="PreferencesText">
        <source>Preferences…</source>
        <extracomment>The calculator&apos;s caption that opens the preferences when clicked</extracomment>
        <translation>Параметры…</translation>
    </message>
    <message id="HotKeyStays">
        <source>%1; the hot key stays %2.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays.</extracomment>
        <translation>%1; комбинацией клавиш остаётся %2.</translation>
    </message>
    <message id="HotKeyNotRegistered">
        <source>the hot key could not be registered: %1. Choose another one in the preferences, or bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>не удалось зарегистрировать комбинацию клавиш: %1. Выберите другую в параметрах или назначьте клавишу команде «abac --show» в настройках клавиатуры графической среды.</translation>
    </message>
    <message id="NoHotKeyAdvice">
        <source>no global hot key: %1. Bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings to call the calculator up.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the desktop gives no hot key.</extracomment>
        <translation>нет глобальной комбинации клавиш: %1. Чтобы вызывать калькулятор, назначьте клавишу команде «abac --show» в настройках клавиатуры графической среды.</translation>
    </message>
    <message id="NoGlobalHotKeys">
        <source>this desktop offers no global hot keys</source>
        <extracomment>Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences</extracomment>
        <translation>эта графическая среда не поддерживает глобальные комбинации клавиш</translation>
    </message>
    <message id="NoDisplay">
        <source>no X11 display to show the calculator on (is DISPLAY set?).
abac --calculate works without one; see abac --help.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>нет дисплея X11, на котором можно показать калькулятор (задана ли переменная DISPLAY?).
abac --calculate работает и без него; см. abac --help.</translation>
    </message>
    <message id="WaylandDeclined">
        <source>QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its corner or kept above other windows; the calculator runs on X11 (XWayland) instead.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>QT_QPA_PLATFORM требует Wayland, но окно Wayland нельзя поместить в угол экрана или удержать поверх других окон; поэтому калькулятор работает в X11 (XWayland).</translation>
    </message>
    <message id="WaylandWindow">
        <source>no X11 display (XWayland): the calculator runs as a Wayland window, which the desktop places where it likes and may cover with other windows.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>нет дисплея X11 (XWayland): калькулятор работает как окно Wayland, которое графическая среда размещает по своему усмотрению и может закрывать другими окнами.</translation>
    </message>
    <message id="InvalidSystemVersion">
        <source>Abac needs a newer Qt than the one installed (6.4 or later).</source>
        <extracomment>An alert at start-up when the installed Qt is too old</extracomment>
        <translation>Для Abac нужна более новая версия Qt, чем установленная (6.4 или новее).</translation>
    </message>
    <message id="RunningDoesNotAnswer">
        <source>the calculator running in this session does not answer: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the bus library&apos;s words.</extracomment>
        <translation>калькулятор, запущенный в этом сеансе, не отвечает: %1</translation>
    </message>
    <message id="BusNameHeld">
        <source>another calculator holds the session bus name but does not answer; other programs cannot reach this one.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>имя на сеансовой шине занято другим калькулятором, но он не отвечает; другие программы не смогут обратиться к этому калькулятору.</translation>
    </message>
    <message id="NoSessionBus">
        <source>no session bus (%1); other programs cannot reach the calculator.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (the bus library&apos;s words).</extracomment>
        <translation>нет сеансовой шины (%1); другие программы не смогут обратиться к калькулятору.</translation>
    </message>
    <message id="CannotStart">
        <source>cannot start %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся запустить %1: %2</translation>
    </message>
    <message id="CannotStartProgram">
        <source>cannot start %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program.</extracomment>
        <translation>не удаётся запустить %1</translation>
    </message>
    <message id="TextRefused">
        <source>the calculator refused the text: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the calculator&apos;s reason.</extracomment>
        <translation>калькулятор отклонил текст: %1</translation>
    </message>
    <message id="NothingCalculated">
        <source>nothing calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NothingSelected, ...).</extracomment>
        <translation>ничего не вычислено: %1</translation>
    </message>
    <message id="NoCalculatorReached">
        <source>no running calculator can be reached: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NoBusToReach, ...).</extracomment>
        <translation>не удаётся обратиться ни к одному запущенному калькулятору: %1</translation>
    </message>
    <message id="CallHelperOnly">
        <source>abac-call: started by abac for the running calculator only</source>
        <extracomment>On standard error when abac-call, the helper of abac, is started by hand</extracomment>
        <translation>abac-call: запускается программой abac только для работающего калькулятора</translation>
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
        <translation>Использование: abac [ПАРАМЕТР]
Всплывающий калькулятор, управляемый с клавиатуры. Запущенный без параметров,
он ждёт в фоне, пока его не покажет комбинация клавиш (Super+Alt+C, если она
не изменена).

  --calculate [ТЕКСТ]  вычислить ТЕКСТ или каждую строку стандартного ввода
                       с вашими настройками и привязками клавиш и вывести
                       по одному результату на строку
  --preferences        открыть параметры запущенного калькулятора или
                       запустить калькулятор с открытыми параметрами

Эти параметры обращаются к запущенному калькулятору через сеансовую шину:
  --show [ТЕКСТ]         показать калькулятор с введённым ТЕКСТОМ, если он
                         задан
  --show-selection       показать калькулятор с введённым выделенным текстом
  --calculate-selection  показать калькулятор с вычисленным выделенным текстом
  --replace-selection    вычислить выделенный текст, поместить результат
                         в буфер обмена (чтобы вставить его вместо выделения)
                         и вывести его
Выделенный текст — это первичное выделение графической среды: то, что
выделено в любой программе (или буфер обмена, если в среде нет первичного
выделения).

  --help               показать эту справку и выйти
  --version            показать версию и выйти

Тексты читаются так, как их пишут другие программы: знак умножения и точка
посередине означают *, знак деления и косая черта означают /, знак минуса
(U+2212) означает - (а дефисы и тире — нет), цифры других письменностей
означают 0-9, а между частями выражения могут стоять пробелы. Там, где
результат не показывается (--calculate, --replace-selection), текст
вычисляется, только если в нём значим каждый символ: символ, который ничего
не меняет (буква без привязки клавиши, второй оператор), пробел между цифрами
одного числа, разделитель разрядов там, где не кончаются тысячи, или текст,
который не заканчивается результатом, приводит к отказу, а в стандартный
поток ошибок выводятся этот символ и его позиция.

Коды завершения: 0 при успехе, 1, если калькулятор не может запуститься или
не удаётся обратиться ни к одному запущенному калькулятору, 2 при неверном
использовании, 3, если текст отклонён: это не выражение, он длиннее 1 МиБ
или выходит за один из пределов калькулятора (на отклонённую строку
--calculate выводится пустая строка, а в стандартный поток ошибок — какая
строка и почему), 4, если --replace-selection не нашёл, что вычислить (ничего
не выделено, в выделении нет текста или только пробелы, или программа,
которой оно принадлежит, не передала его за секунду; буфер обмена остаётся
нетронутым), 74, если не удаётся прочитать ввод или записать результаты.
</translation>
    </message>
    <message id="UnknownOption">
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is what the user typed.</extracomment>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message id="TooManyTexts">
        <source>&apos;%1&apos; takes at most one TEXT; quote it</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option; TEXT as in the help.</extracomment>
        <translation>«%1» принимает не больше одного ТЕКСТА; заключите его в кавычки</translation>
    </message>
    <message id="UnwantedArgument">
        <source>&apos;%1&apos; takes no argument</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option.</extracomment>
        <translation>«%1» не принимает аргументов</translation>
    </message>
    <message id="HistoryTitle">
        <source>Abac History</source>
        <extracomment>The history panel&apos;s window title</extracomment>
        <translation>История Abac</translation>
    </message>
    <message id="NoBusToReach">
        <source>there is no session bus (%1)</source>
        <extracomment>Why no running calculator can be reached. %1 is the bus library&apos;s words.</extracomment>
        <translation>нет сеансовой шины (%1)</translation>
    </message>
    <message id="AbacViewMemory">
        <source>Memory: %1</source>
        <extracomment>What a screen reader says of the memory marker. %1 is the number in the memory.</extracomment>
        <translation>Память: %1</translation>
    </message>
    <message id="AbacViewLocked">
        <source>Locked: stays open</source>
        <extracomment>What a screen reader says of a locked calculator, which does not hide by itself</extracomment>
        <translation>Закреплён: остаётся открытым</translation>
    </message>
    <message id="AbacViewStatusSeparator">
        <source>, </source>
        <extracomment>What a screen reader says between the parts of the calculator&apos;s state</extracomment>
        <translation>, </translation>
    </message>
    <message id="AbacViewBindings">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the list of key bindings shown in the calculator</extracomment>
        <translation>Привязки клавиш</translation>
    </message>
    <message id="AbacViewMemoryCleared">
        <source>Memory cleared</source>
        <extracomment>What a screen reader says when the memory was cleared</extracomment>
        <translation>Память очищена</translation>
    </message>
    <message id="AbacViewUnlocked">
        <source>Unlocked</source>
        <extracomment>What a screen reader says when the lock was taken off</extracomment>
        <translation>Откреплён</translation>
    </message>
    <message id="AbacViewName">
        <source>Abac</source>
        <extracomment>What a screen reader calls the calculator&apos;s display: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="HistoryTextName">
        <source>History</source>
        <extracomment>What a screen reader calls the history panel&apos;s text</extracomment>
        <translation>История</translation>
    </message>
    <message id="CtrlCellOn">
        <source>With Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is ticked</extracomment>
        <translation>С Ctrl</translation>
    </message>
    <message id="CtrlCellOff">
        <source>Without Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is not ticked</extracomment>
        <translation>Без Ctrl</translation>
    </message>
    <message id="BindingTableName">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the key bindings&apos; table in the preferences</extracomment>
        <translation>Привязки клавиш</translation>
    </message>
    <message id="PlaceGroupName">
        <source>Place</source>
        <extracomment>What a screen reader calls the group of the window&apos;s five places in the preferences</extracomment>
        <translation>Положение</translation>
    </message>
    <message id="DesktopGenericName">
        <source>Calculator</source>
        <extracomment>The menu entry&apos;s GenericName: the kind of program, as menus list it</extracomment>
        <translation>Калькулятор</translation>
    </message>
    <message id="DesktopKeywords">
        <source>calculator;arithmetic;math;pop-up;hotkey;</source>
        <extracomment>The menu entry&apos;s Keywords: words a search in the menu finds it by, each followed by a semicolon; keep the English ones that users of the language type too</extracomment>
        <translation>калькулятор;арифметика;математика;вычисления;всплывающий;calculator;math;</translation>
    </message>
    <message id="DesktopShowAction">
        <source>Show the Calculator</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Показать калькулятор</translation>
    </message>
    <message id="DesktopPreferencesAction">
        <source>Preferences</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>Параметры</translation>
    </message>
    <message id="MetainfoSummary">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The one-line summary software centres show under the name</extracomment>
        <translation>Всплывающий калькулятор, управляемый с клавиатуры</translation>
    </message>
    <message id="MetainfoIntroduction">
        <source>Abac waits in the background. A global hot key brings up a borderless, translucent window; you type an expression straight on the keyboard, press Return, copy the result, and the window hides again by itself.</source>
        <extracomment>The description in software centres, its first paragraph</extracomment>
        <translation>Abac ждёт в фоне. Глобальная комбинация клавиш вызывает полупрозрачное окно без рамки; вы вводите выражение прямо с клавиатуры, нажимаете Enter, копируете результат, и окно скрывается само.</translation>
    </message>
    <message id="MetainfoMemory">
        <source>A memory register and a history browsed with the arrow keys</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Ячейка памяти и история, которую можно листать клавишами со стрелками</translation>
    </message>
    <message id="MetainfoBindings">
        <source>Key bindings, macros and scientific functions of your own choosing</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Привязки клавиш, макросы и научные функции на ваш выбор</translation>
    </message>
    <message id="MetainfoNumbers">
        <source>Numbers shown in your locale&apos;s format, exactly as they are read back</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Числа в формате вашего региона — ровно в том виде, в каком они читаются обратно</translation>
    </message>
    <message id="MetainfoCommandLine">
        <source>The same calculator for scripts and editors on the command line</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>Тот же калькулятор в командной строке — для сценариев и редакторов</translation>
    </message>
    <message id="FadeNone">
        <source>No fading</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Без анимации</translation>
    </message>
    <message id="FadeIn">
        <source>Fade in only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Только при появлении</translation>
    </message>
    <message id="FadeOut">
        <source>Fade out only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>Только при скрытии</translation>
    </message>
    <message id="FadeInAndOut">
        <source>Fade in and out</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>При появлении и скрытии</translation>
    </message>
    <message id="PreferencesTitle">
        <source>Abac Preferences</source>
        <extracomment>The preferences window&apos;s title</extracomment>
        <translation>Параметры Abac</translation>
    </message>
    <message id="WindowGroup">
        <source>Calculator window</source>
        <extracomment>A group of the preferences: where and how the calculator window shows</extracomment>
        <translation>Окно калькулятора</translation>
    </message>
    <message id="PlaceTopLeft">
        <source>Top left</source>
        <extracomment>One of the calculator window&apos;s five places on the screen, a button&apos;s tooltip</extracomment>
        <translation>Вверху слева</translation>
    </message>
    <message id="PlaceTopRight">
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="PlaceCentre">
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message id="PlaceBottomLeft">
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="PlaceBottomRight">
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="PlaceCaption">
        <source>Place:</source>
        <extracomment>Before the five buttons of the calculator window&apos;s places</extracomment>
        <translation>Положение:</translation>
    </message>
    <message id="OpacityCaption">
        <source>Opacity of the &amp;boxes:</source>
        <extracomment>Before the slider of the calculator&apos;s boxes&apos; opacity</extracomment>
        <translation>Н&amp;епрозрачность полей:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideAfterCaption">
        <source>&amp;Hide after:</source>
        <extracomment>Before the slider of the time without keys after which the calculator hides</extracomment>
        <translation>&amp;Скрывать через:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="FadingCaption">
        <source>&amp;Fading:</source>
        <extracomment>Before the list of fades: whether the calculator fades in and out</extracomment>
        <translation>&amp;Анимация:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HotKeyGroup">
        <source>Hot key</source>
        <extracomment>A group of the preferences: the global key that shows the calculator</extracomment>
        <translation>Комбинация клавиш</translation>
    </message>
    <message id="HotKeyFieldTip">
        <source>Click here and press the key that shows the calculator</source>
        <extracomment>The hot key field&apos;s tooltip</extracomment>
        <translation>Щёлкните здесь и нажмите клавишу, которая будет показывать калькулятор</translation>
    </message>
    <message id="HotKeyHint">
        <source>Click the field and press the key that brings up the calculator.</source>
        <extracomment>Under the hot key field</extracomment>
        <translation>Щёлкните поле и нажмите клавишу, которая будет вызывать калькулятор.</translation>
    </message>
    <message id="BehaviourGroup">
        <source>Behaviour</source>
        <extracomment>A group of the preferences: what the calculator does</extracomment>
        <translation>Поведение</translation>
    </message>
    <message id="ClearOnHideCheckbox">
        <source>Cl&amp;ear the calculator when it hides</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>&amp;Очищать калькулятор при скрытии</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideOnCopyCheckbox">
        <source>Hide after co&amp;pying the result</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>Скрывать после &amp;копирования результата</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="CalculateWhileTypingCheckbox">
        <source>Calculate &amp;while typing</source>
        <extracomment>A checkbox of the preferences: results show as the expression is typed</extracomment>
        <translation>Вычислять во время &amp;ввода</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowBindingsCheckbox">
        <source>Show the &amp;key bindings in the calculator</source>
        <extracomment>A checkbox of the preferences: the calculator lists its key bindings</extracomment>
        <translation>Показывать &amp;привязки клавиш в калькуляторе</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowTrayIconCheckbox">
        <source>Show the &amp;tray icon</source>
        <extracomment>A checkbox of the preferences: the icon in the desktop&apos;s tray (notification area)</extracomment>
        <translation>Показывать значок в системном &amp;лотке</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="StartAtLoginCheckbox">
        <source>Start Abac at &amp;login</source>
        <extracomment>A checkbox of the preferences: the calculator starts when the user logs in</extracomment>
        <translation>Запускать Abac при в&amp;ходе в систему</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeepHistoryCheckbox">
        <source>Keep the history when Abac &amp;quits</source>
        <extracomment>A checkbox of the preferences: the history is kept for the next start</extracomment>
        <translation>Сохранять &amp;историю при выходе из Abac</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="NoTrayNote">
        <source>(no tray is running)</source>
        <extracomment>Beside ShowTrayIconCheckbox while the desktop has no tray</extracomment>
        <translation>(нет системного лотка)</translation>
    </message>
    <message id="NoTrayExplained">
        <source>No tray is running on this desktop, so the icon cannot be shown; it appears as soon as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator support, adds one.</source>
        <extracomment>NoTrayNote&apos;s tooltip</extracomment>
        <translation>В этой графической среде не запущен системный лоток, поэтому значок показать нельзя; он появится, как только лоток запустится. В GNOME лоток добавляет расширение для значков, например AppIndicator Support.</translation>
    </message>
    <message id="NumbersGroup">
        <source>Numbers</source>
        <extracomment>A group of the preferences: how numbers are shown</extracomment>
        <translation>Числа</translation>
    </message>
    <message id="DecimalPlacesCaption">
        <source>&amp;Decimal places, at most:</source>
        <extracomment>Before the list of the largest number of digits after the decimal separator</extracomment>
        <translation>Макс. &amp;знаков после запятой:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="GroupThousandsCheckbox">
        <source>&amp;Group thousands</source>
        <extracomment>A checkbox of the preferences: thousands separators in the numbers shown</extracomment>
        <translation>&amp;Группировать разряды</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="SampleCaption">
        <source>Sample:</source>
        <extracomment>Before a number shown as the settings above it would show it</extracomment>
        <translation>Пример:</translation>
    </message>
    <message id="ScientificNever">
        <source>Never</source>
        <extracomment>The first choice of the scientific notation list</extracomment>
        <translation>Никогда</translation>
    </message>
    <message id="ScientificCaption">
        <source>&amp;Scientific notation:</source>
        <extracomment>Before the list of when results are shown as a number times a power of ten</extracomment>
        <translation>&amp;Научная запись:</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyBindingsGroup">
        <source>Key bindings</source>
        <extracomment>A group of the preferences: the table of keys and what they do</extracomment>
        <translation>Привязки клавиш</translation>
    </message>
    <message id="ContactButton">
        <source>Contact</source>
        <extracomment>A button of the preferences that writes an e-mail to the makers</extracomment>
        <translation>Связаться</translation>
    </message>
    <message id="WebsiteButton">
        <source>Website</source>
        <extracomment>A button of the preferences that opens the makers&apos; website</extracomment>
        <translation>Веб-сайт</translation>
    </message>
    <message id="DonateButton">
        <source>Donate</source>
        <extracomment>A button of the preferences that opens the makers&apos; donation page</extracomment>
        <translation>Поддержать</translation>
    </message>
    <message id="HotKeyFallback">
        <source>bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings</source>
        <extracomment>The other way to call the calculator up, the last part of HotKeyUnavailableText, HotKeyKeptText and HotKeyNotWorkingText</extracomment>
        <translation>назначьте клавишу команде «abac --show» в настройках клавиатуры графической среды</translation>
    </message>
    <message id="HotKeyUnavailableText">
        <source>Abac cannot set a hot key here: %1. To call it up with a key, %2.</source>
        <extracomment>In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.</extracomment>
        <translation>Abac не может задать здесь комбинацию клавиш: %1. Чтобы вызывать его с клавиатуры, %2.</translation>
    </message>
    <message id="HotKeyNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK, or %2.</source>
        <extracomment>In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2 HotKeyFallback.</extracomment>
        <translation>Комбинация клавиш не работает: %1. Выберите другую клавишу или другие модификаторы и нажмите OK либо %2.</translation>
    </message>
    <message id="OpacityValue">
        <source>%1 %</source>
        <extracomment>Beside the opacity slider. %1 is a number from 10 to 100.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message id="HideNever">
        <source>never</source>
        <extracomment>Beside the hide slider at its end: the calculator never hides by itself</extracomment>
        <translation>никогда</translation>
    </message>
    <message id="HideAfterSeconds" numerus="yes">
        <source>%n s</source>
        <extracomment>Beside the hide slider: %n seconds, in the unit&apos;s short form</extracomment>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message id="SettingsNotSavedText">
        <source>Abac could not save the settings to %1, so they last only until Abac quits. Press OK to try again.</source>
        <extracomment>In the preferences after OK. %1 is the settings file.</extracomment>
        <translation>Abac не удалось сохранить настройки в %1, поэтому они действуют только до выхода из Abac. Нажмите OK, чтобы попробовать ещё раз.</translation>
    </message>
    <message id="ShortcutNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK.</source>
        <extracomment>In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>Комбинация клавиш не работает: %1. Выберите другую клавишу или другие модификаторы и нажмите OK.</translation>
    </message>
    <message id="StartAtLoginNotChanged">
        <source>the start at login could not be changed: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>не удалось изменить запуск при входе в систему: %1</translation>
    </message>
    <message id="GnomeShortcutNotRemoved">
        <source>the shortcut could not be taken out of GNOME&apos;s keyboard settings: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>не удалось удалить комбинацию клавиш из настроек клавиатуры GNOME: %1</translation>
    </message>
    <message id="NoHomeForLoginEntry">
        <source>there is no home folder to keep the entry in</source>
        <extracomment>Why the start at login could not be set</extracomment>
        <translation>нет домашней папки, где можно хранить запись</translation>
    </message>
    <message id="LockFolderNotOwn">
        <source>%1 is not a private folder of this user&apos;s: the calculator keeps no locks there and starts without them. Set XDG_RUNTIME_DIR to a private folder of the user&apos;s.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a folder.</extracomment>
        <translation>%1 не является личной папкой этого пользователя: калькулятор не хранит там блокировки и запускается без них. Укажите в XDG_RUNTIME_DIR личную папку пользователя.</translation>
    </message>
</context>
</TS>
