<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="ActionHide">
        <source>Hide</source>
        <extracomment>The name of a key binding&apos;s action</extracomment>
        <translation>隠す</translation>
    </message>
    <message id="ActionClear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="ActionLock">
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message id="ActionQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="ActionStoreMemory">
        <source>Store memory</source>
        <translation>メモリに格納</translation>
    </message>
    <message id="ActionGetMemory">
        <source>Recall memory</source>
        <translation>メモリを呼び出し</translation>
    </message>
    <message id="ActionClearMemory">
        <source>Clear memory</source>
        <translation>メモリをクリア</translation>
    </message>
    <message id="ActionTan">
        <source>Tangent</source>
        <translation>タンジェント</translation>
    </message>
    <message id="ActionAtan">
        <source>Arc tangent</source>
        <translation>アークタンジェント</translation>
    </message>
    <message id="ActionTanh">
        <source>Hyperbolic tangent</source>
        <translation>ハイパボリックタンジェント</translation>
    </message>
    <message id="ActionSin">
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message id="ActionAsin">
        <source>Arc sine</source>
        <translation>アークサイン</translation>
    </message>
    <message id="ActionSinh">
        <source>Hyperbolic sine</source>
        <translation>ハイパボリックサイン</translation>
    </message>
    <message id="ActionCos">
        <source>Cosine</source>
        <translation>コサイン</translation>
    </message>
    <message id="ActionAcos">
        <source>Arc cosine</source>
        <translation>アークコサイン</translation>
    </message>
    <message id="ActionCosh">
        <source>Hyperbolic cosine</source>
        <translation>ハイパボリックコサイン</translation>
    </message>
    <message id="ActionSqrt">
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message id="ActionLn">
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message id="ActionLog2">
        <source>Base-2 logarithm</source>
        <translation>2 を底とする対数</translation>
    </message>
    <message id="ActionLog10">
        <source>Base-10 logarithm</source>
        <translation>10 を底とする対数</translation>
    </message>
    <message id="ActionPi">
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message id="ActionShowHideHistory">
        <source>Show or hide the history</source>
        <translation>履歴の表示/非表示</translation>
    </message>
    <message id="KeyClear">
        <source>Clear</source>
        <extracomment>The Clear key of a keypad (where others have NumLock), as the desktop names it</extracomment>
        <translation>Clear</translation>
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
        <translation>保存されたキーバインド（「Actions」）を読み込めません。標準のキーバインドを使います。</translation>
    </message>
    <message id="FileIsLink">
        <source>it is a symbolic link</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>シンボリックリンクです</translation>
    </message>
    <message id="FileNotRegular">
        <source>it is not a regular file</source>
        <extracomment>Why a file of the user&apos;s was not read</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message id="FileTooLarge">
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a file of the user&apos;s was not read. %1 is a number of bytes.</extracomment>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message id="NotASetting">
        <source>line %1 is not a setting</source>
        <extracomment>Why the settings file could not be read. %1 is a line number.</extracomment>
        <translation>%1 行目は設定ではありません</translation>
    </message>
    <message id="NoHomeForSettings">
        <source>there is no home directory for the settings (HOME is not set and the user has none in the password database); using the default settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>設定を置くホームディレクトリがありません（HOME が設定されておらず、パスワードデータベースにもユーザーのホームディレクトリがありません）。デフォルトの設定を使います。</translation>
    </message>
    <message id="SettingsUnreadable">
        <source>the settings file %1 cannot be read: %2; using the default settings. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it cannot be read.</extracomment>
        <translation>設定ファイル %1 を読み込めません：%2。デフォルトの設定を使います。次に設定を保存するときに、このファイルは %1.bad（または .bad.1、.bad.2、… のうち最初の空いている名前）へ移動されます。</translation>
    </message>
    <message id="SettingsPartlyUnreadable">
        <source>the settings file %1 cannot be read: %2; using the settings that can be read. It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the settings are next saved.</source>
        <extracomment>As SettingsUnreadable, where some of the settings could be read</extracomment>
        <translation>設定ファイル %1 を完全には読み込めません：%2。読み込めた設定を使います。次に設定を保存するときに、このファイルは %1.bad（または .bad.1、.bad.2、… のうち最初の空いている名前）へ移動されます。</translation>
    </message>
    <message id="SettingsNotSavedNoHome">
        <source>the settings were not saved: there is no home directory</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>設定は保存されませんでした：ホームディレクトリがありません</translation>
    </message>
    <message id="SettingsNotSaved">
        <source>the settings were not saved: %1; %2 keeps what it held</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why, %2 the settings file.</extracomment>
        <translation>設定は保存されませんでした：%1。%2 の内容は元のままです</translation>
    </message>
    <message id="SettingsKeptAside">
        <source>the settings file that could not be read is kept as %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file&apos;s new name.</extracomment>
        <translation>読み込めなかった設定ファイルは %1 として残してあります</translation>
    </message>
    <message id="CannotMakeFolder">
        <source>cannot make the folder %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>フォルダー %1 を作成できません：%2</translation>
    </message>
    <message id="CannotWriteIn">
        <source>cannot write in %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message id="CannotWriteFile">
        <source>cannot write %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を書き込めません：%2</translation>
    </message>
    <message id="NotMovedAside">
        <source>%1 could not be moved aside: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 why.</extracomment>
        <translation>%1 を退避できませんでした：%2</translation>
    </message>
    <message id="CannotReplaceFile">
        <source>cannot replace %1: %2</source>
        <extracomment>Why a file of the user&apos;s was not written. %1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を置き換えられません：%2</translation>
    </message>
    <message id="AsideNamesTaken">
        <source>every name from %1.bad to %1.bad.%2 is taken</source>
        <extracomment>Why a file that could not be read was not moved aside. %1 is the file, %2 a number.</extracomment>
        <translation>%1.bad から %1.bad.%2 までの名前はすべて使われています</translation>
    </message>
    <message id="LineTooLong">
        <source>line %1 not calculated: it is longer than %2 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 a number of bytes.</extracomment>
        <translation>%1 行目は計算されませんでした：%2 バイトを超えています</translation>
    </message>
    <message id="TextTooLongToCalculate">
        <source>the text not calculated: it is longer than %1 bytes</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is a number of bytes.</extracomment>
        <translation>テキストは計算されませんでした：%1 バイトを超えています</translation>
    </message>
    <message id="LineNotCalculated">
        <source>line %1 not calculated: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the line&apos;s number, %2 why (RefusedKey, ...).</extracomment>
        <translation>%1 行目は計算されませんでした：%2</translation>
    </message>
    <message id="TextNotCalculated">
        <source>the text not calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;, for the TEXT of abac --calculate TEXT. %1 is why (RefusedKey, ...).</extracomment>
        <translation>テキストは計算されませんでした：%1</translation>
    </message>
    <message id="CannotReadInput">
        <source>cannot read the standard input: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>標準入力を読み込めません：%1</translation>
    </message>
    <message id="HistoryDamaged">
        <source>it is damaged or not a history</source>
        <extracomment>Why a kept file could not be read, in HistoryNotRead and HistoryMovedAside</extracomment>
        <translation>ファイルが壊れているか、履歴ではありません</translation>
    </message>
    <message id="HistoryNotRead">
        <source>the kept history %1 could not be read (%2), nor moved aside (%3); the history starts empty and is not kept in this run.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 why it could not be moved aside.</extracomment>
        <translation>保存された履歴 %1 を読み込めず（%2）、退避もできませんでした（%3）。履歴は空の状態で始まり、今回の実行中は保存されません。</translation>
    </message>
    <message id="HistoryMovedAside">
        <source>the kept history %1 could not be read (%2); it was moved to %3 and the history starts empty.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>保存された履歴 %1 を読み込めませんでした（%2）。ファイルを %3 へ移動し、履歴は空の状態で始まります。</translation>
    </message>
    <message id="NoHomeForHistory">
        <source>there is no home folder to keep it in</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>保存先のホームディレクトリがありません</translation>
    </message>
    <message id="HistoryFileLeftAlone">
        <source>the file there could not be read nor moved aside, and is left as it is</source>
        <extracomment>Why the history could not be kept, in HistoryNotKept</extracomment>
        <translation>そこにあるファイルは読み込みも退避もできないため、そのままにしてあります</translation>
    </message>
    <message id="RefusedIncomplete">
        <source>the text ends before the expression is complete</source>
        <extracomment>Why a text from another program was not calculated</extracomment>
        <translation>式が完成する前にテキストが終わっています</translation>
    </message>
    <message id="CharacterShown">
        <source>&quot;%1&quot; (%2)</source>
        <extracomment>A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the character, %2 its code (&quot;U+0078&quot;)</extracomment>
        <translation>「%1」（%2）</translation>
    </message>
    <message id="CharacterLineBreak">
        <source>a line break (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+000A&quot;)</extracomment>
        <translation>改行（%1）</translation>
    </message>
    <message id="CharacterTab">
        <source>a tab (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+0009&quot;)</extracomment>
        <translation>タブ（%1）</translation>
    </message>
    <message id="CharacterSpace">
        <source>a space (%1)</source>
        <extracomment>A character in a refusal: %1 its code (&quot;U+00A0&quot;)</extracomment>
        <translation>空白（%1）</translation>
    </message>
    <message id="RefusedChangesNothing">
        <source>character %1, %2, changes nothing in the expression</source>
        <extracomment>Why a text from another program was not calculated: %1 the character&apos;s place (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)</extracomment>
        <translation>%1 文字目の%2は式に何の影響も与えません</translation>
    </message>
    <message id="RefusedJoinsNumbers">
        <source>character %1, %2, stands between the digits of one number</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>%1 文字目の%2は 1 つの数の桁の間にあります</translation>
    </message>
    <message id="RefusedGrouping">
        <source>character %1, %2, is not where a thousands separator goes</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>%1 文字目の%2は桁区切り記号が入る位置にありません</translation>
    </message>
    <message id="RefusedAfterBracket">
        <source>character %1, %2, follows a closing bracket without an operator</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>%1 文字目の%2は演算子なしで閉じ括弧の後に続いています</translation>
    </message>
    <message id="RefusedKey">
        <source>character %1, %2, is a key, not text</source>
        <extracomment>As RefusedChangesNothing</extracomment>
        <translation>%1 文字目の%2はキーであり、テキストではありません</translation>
    </message>
    <message id="LimitNesting">
        <source>brackets and functions are nested more than %1 deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>括弧と関数の入れ子が %1 段を超えています</translation>
    </message>
    <message id="LimitDepth">
        <source>the end of the expression is nested more than %1 levels deep</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>式の末尾の入れ子が %1 段を超えています</translation>
    </message>
    <message id="LimitNumberLength">
        <source>a number is longer than %1 characters</source>
        <extracomment>Why a text was not calculated: a limit of the calculator. %1 is a number.</extracomment>
        <translation>%1 文字を超える数があります</translation>
    </message>
    <message id="CannotWriteResults">
        <source>cannot write the results: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>結果を書き出せません：%1</translation>
    </message>
    <message id="OpenerStatus">
        <source>xdg-open: status %1</source>
        <extracomment>Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.</extracomment>
        <translation>xdg-open：終了ステータス %1</translation>
    </message>
    <message id="GnomeSettingsMissing">
        <source>GNOME&apos;s keyboard settings are not installed</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>GNOME のキーボード設定がインストールされていません</translation>
    </message>
    <message id="GnomeSettingsNotKept">
        <source>GNOME&apos;s settings are not kept on this system</source>
        <extracomment>Why GNOME gives no hot key</extracomment>
        <translation>このシステムでは GNOME の設定が保存されません</translation>
    </message>
    <message id="KeyUnknownToGnome">
        <source>the hot key (key number %1) has no name GNOME knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>ショートカットキー（キー番号 %1）には GNOME が認識できる名前がありません</translation>
    </message>
    <message id="HotKeyTakenBy">
        <source>%1 is taken by %2</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;), %2 the shortcut or program that has it.</extracomment>
        <translation>%1 は %2 で使われています</translation>
    </message>
    <message id="GnomeShortcutNotSet">
        <source>it is not set in GNOME&apos;s keyboard settings</source>
        <extracomment>Why the hot key does not work on GNOME</extracomment>
        <translation>GNOME のキーボード設定に登録されていません</translation>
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
        <translation>この Wayland セッションでは、デスクトップポータルがグローバルショートカットを提供していません（%1）</translation>
    </message>
    <message id="NoX11Display">
        <source>the application has no X11 display</source>
        <extracomment>Why the desktop gives no hot key</extracomment>
        <translation>アプリケーションに X11 ディスプレイがありません</translation>
    </message>
    <message id="DesktopComment">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The menu entry&apos;s Comment: what the program is, in a few words</extracomment>
        <translation>キーボードで使うポップアップ電卓</translation>
    </message>
    <message id="PortalShortcutDescription">
        <source>Show the calculator</source>
        <extracomment>The hot key&apos;s name in the desktop&apos;s own shortcut settings (KDE&apos;s System Settings)</extracomment>
        <translation>電卓を表示</translation>
    </message>
    <message id="PortalNoBus">
        <source>no D-Bus session bus</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>D-Bus セッションバスがありません</translation>
    </message>
    <message id="PortalNoVersion">
        <source>the portal reports no usable version</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>ポータルが使用可能なバージョンを報告していません</translation>
    </message>
    <message id="PortalCannotListen">
        <source>cannot listen to the desktop portal&apos;s answers</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>デスクトップポータルの応答を受信できません</translation>
    </message>
    <message id="PortalRefused">
        <source>the desktop portal refused %1: %2</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method, %2 its words.</extracomment>
        <translation>デスクトップポータルが %1 を拒否しました：%2</translation>
    </message>
    <message id="PortalNoAnswer">
        <source>the desktop portal did not answer %1</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>デスクトップポータルが %1 に応答しませんでした</translation>
    </message>
    <message id="PortalDeclined">
        <source>the shortcut was declined on the desktop</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>ショートカットはデスクトップ環境で拒否されました</translation>
    </message>
    <message id="PortalNoShortcuts">
        <source>the desktop portal opened no shortcut session (this desktop does not seem to provide global shortcuts)</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>デスクトップポータルがショートカットのセッションを開きませんでした（このデスクトップ環境はグローバルショートカットを提供していないようです）</translation>
    </message>
    <message id="PortalEndedUnanswered">
        <source>the desktop portal ended %1 unanswered</source>
        <extracomment>Why the desktop portal gives no hot key. %1 is the portal&apos;s method.</extracomment>
        <translation>デスクトップポータルが応答しないまま %1 を終了しました</translation>
    </message>
    <message id="PortalCannotListenToSignals">
        <source>cannot listen to the desktop portal&apos;s shortcut signals</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>デスクトップポータルのショートカットのシグナルを受信できません</translation>
    </message>
    <message id="KeyUnknownToPortal">
        <source>the hot key (key number %1) has no name the desktop portal knows</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>ショートカットキー（キー番号 %1）にはデスクトップポータルが認識できる名前がありません</translation>
    </message>
    <message id="PortalNoSession">
        <source>the desktop portal opened no shortcut session</source>
        <extracomment>Why the desktop portal gives no hot key</extracomment>
        <translation>デスクトップポータルがショートカットのセッションを開きませんでした</translation>
    </message>
    <message id="PortalBoundNoKey">
        <source>the desktop bound no key for %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key as the portal names it.</extracomment>
        <translation>デスクトップ環境は %1 にキーを割り当てませんでした</translation>
    </message>
    <message id="PortalKeepsItsKey">
        <source>the desktop keeps its own key for the shortcut (%1); change it in the desktop&apos;s keyboard settings</source>
        <extracomment>Why a hot key was not taken. %1 is the key the desktop keeps.</extracomment>
        <translation>デスクトップ環境はこのショートカットに独自のキー（%1）を使い続けています。デスクトップ環境のキーボード設定で変更してください</translation>
    </message>
    <message id="PortalBoundNoShortcut">
        <source>the desktop portal bound no shortcut</source>
        <extracomment>Why a hot key was not taken</extracomment>
        <translation>デスクトップポータルはショートカットを割り当てませんでした</translation>
    </message>
    <message id="HotKeyNotTaken">
        <source>the desktop did not take %1</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>デスクトップ環境は %1 を受け付けませんでした</translation>
    </message>
    <message id="KeyUnknownToX11">
        <source>the hot key (key number %1) has no X11 key</source>
        <extracomment>Why a hot key could not be set. %1 is the key&apos;s number.</extracomment>
        <translation>ショートカットキー（キー番号 %1）に対応する X11 のキーがありません</translation>
    </message>
    <message id="HotKeyTakenByAnotherProgram">
        <source>%1 is taken by another program</source>
        <extracomment>Why a hot key was not taken. %1 is the key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>%1 は別のプログラムで使われています</translation>
    </message>
    <message id="AddActionButton">
        <source>&amp;Add</source>
        <extracomment>The button under the key bindings&apos; table that adds a binding</extracomment>
        <translation>追加(&amp;A)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="RemoveActionButton">
        <source>&amp;Remove</source>
        <extracomment>The button under the key bindings&apos; table that removes the chosen binding</extracomment>
        <translation>削除(&amp;R)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyNone">
        <source>No key</source>
        <extracomment>The first choice of the binding table&apos;s key list: the binding has no key</extracomment>
        <translation>キーなし</translation>
    </message>
    <message id="ActionNone">
        <source>No action</source>
        <extracomment>The first choice of the binding table&apos;s action list: the binding does nothing</extracomment>
        <translation>アクションなし</translation>
    </message>
    <message id="ActionMacro">
        <source>Macro</source>
        <extracomment>A choice of the binding table&apos;s action list: the key types a text of its own</extracomment>
        <translation>マクロ</translation>
    </message>
    <message id="ColumnKey">
        <source>Key</source>
        <extracomment>A column of the key bindings&apos; table in the preferences</extracomment>
        <translation>キー</translation>
    </message>
    <message id="ColumnCtrl">
        <source>Ctrl</source>
        <extracomment>A column of the key bindings&apos; table: whether the key is pressed with Ctrl</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message id="ColumnAction">
        <source>Action</source>
        <extracomment>A column of the key bindings&apos; table</extracomment>
        <translation>アクション</translation>
    </message>
    <message id="ColumnDescription">
        <source>Description</source>
        <extracomment>A column of the key bindings&apos; table: the binding&apos;s text in the calculator</extracomment>
        <translation>説明</translation>
    </message>
    <message id="ColumnMacro">
        <source>Macro</source>
        <extracomment>A column of the key bindings&apos; table: the text a macro types</extracomment>
        <translation>マクロ</translation>
    </message>
    <message id="HotKeyFieldName">
        <source>Hot key</source>
        <extracomment>The hot key field&apos;s name for screen readers</extracomment>
        <translation>ショートカットキー</translation>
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
        <translation>Abac：%1 で電卓を表示します</translation>
    </message>
    <message id="GnomeShortcutCheckbox">
        <source>Set this key in GNOME&apos;s keyboard settings</source>
        <extracomment>A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it</extracomment>
        <translation>このキーを GNOME のキーボード設定に登録する</translation>
    </message>
    <message id="GnomeShortcutExplained">
        <source>On GNOME the hot key is a shortcut in GNOME&apos;s keyboard settings that runs &quot;abac --show&quot;. With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</source>
        <extracomment>Under GnomeShortcutCheckbox in the preferences on GNOME</extracomment>
        <translation>GNOME では、ショートカットキーは GNOME のキーボード設定にある「abac --show」を実行するショートカットです。このボックスにチェックを入れると OK でそこに登録または変更し、チェックを外すと OK で削除します。</translation>
    </message>
    <message id="ScientificNotationItem">
        <source>Unless 1E-%1 &lt; x &lt; 1E%1</source>
        <extracomment>A choice of the preferences&apos; scientific notation list. %1 is a number of digits: results outside the range are shown as a number times a power of ten.</extracomment>
        <translation>1E-%1 &lt; x &lt; 1E%1 の範囲外</translation>
    </message>
    <message id="HotKeyKeptText">
        <source>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</source>
        <extracomment>In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays, %3 the other way to call the calculator up.</extracomment>
        <translation>%1。そのため、Abac はショートカットキー %2 を使い続けます。変更するには、空いているキーを選んで OK を押すか、%3。</translation>
    </message>
    <message id="ScientificNotationNeverRule">
        <source>Every result is shown in full, never as a number times a power of ten.</source>
        <extracomment>The scientific notation list&apos;s tooltip for Never</extracomment>
        <translation>すべての結果を省略せずに表示し、数と 10 のべき乗の積では表示しません。</translation>
    </message>
    <message id="ScientificNotationRule">
        <source>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</source>
        <extracomment>The scientific notation list&apos;s tooltip. %1 is the number of digits chosen.</extracomment>
        <translation>1E%1 以上と 1E-%1 以下の結果、0 および負の結果は、数と 10 のべき乗の積で表示し、それ以外は省略せずに表示します。</translation>
    </message>
    <message id="MenuShowCalculator">
        <source>Show Calculator</source>
        <extracomment>A command of the tray menu</extracomment>
        <translation>電卓を表示</translation>
    </message>
    <message id="MenuShowHistory">
        <source>Show History</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>履歴を表示</translation>
    </message>
    <message id="MenuPreferences">
        <source>Preferences…</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>設定…</translation>
    </message>
    <message id="MenuHelp">
        <source>Help</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu: opens the user&apos;s guide</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message id="MenuQuit">
        <source>Quit</source>
        <extracomment>A command of the tray menu and the calculator&apos;s menu</extracomment>
        <translation>終了</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>コピー</translation>
    </message>
    <message id="MenuCut">
        <source>Cut</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>切り取り</translation>
    </message>
    <message id="MenuPaste">
        <source>Paste</source>
        <extracomment>A command of the calculator&apos;s menu</extracomment>
        <translation>貼り付け</translation>
    </message>
    <message id="WelcomeGnomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME&apos;s own keyboard settings, which runs the command &quot;abac --show&quot;. The preferences open next: keep &quot;Set this key in GNOME&apos;s keyboard settings&quot; ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome on GNOME, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;). The quoted checkbox is the text of GnomeShortcutCheckbox.</extracomment>
        <translation>Abac へようこそ。Abac は、呼び出されるまでバックグラウンドで待機する電卓です。

GNOME では、ショートカットキーは GNOME 自身のキーボード設定にあるショートカットで、コマンド「abac --show」を実行します。次に設定ウィンドウが開きます。「このキーを GNOME のキーボード設定に登録する」にチェックを入れたまま OK を押すと、どのアプリケーションからでも %1 で電卓を呼び出せます。12*(3+4) のような計算式を入力して Enter キーを押してください。Ctrl+C で結果をコピーできます。ウィンドウは自動的に隠れます。

設定では、別のショートカットキーや、ウィンドウが表示される位置、数値の表示方法も選べます。あとで設定を開くには、電卓を右クリックします。</translation>
    </message>
    <message id="WelcomeText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome, before the preferences open. %1 is the hot key (&quot;Super+Alt+C&quot;).</extracomment>
        <translation>Abac へようこそ。Abac は、呼び出されるまでバックグラウンドで待機する電卓です。

どのアプリケーションからでも %1 を押すと電卓が現れます。12*(3+4) のような計算式を入力して Enter キーを押してください。Ctrl+C で結果をコピーできます。ウィンドウは自動的に隠れます。

次に設定ウィンドウが開きます。そこでは、別のショートカットキーや、ウィンドウが表示される位置、数値の表示方法を選べます。あとで設定を開くには、電卓を右クリックします。</translation>
    </message>
    <message id="WelcomeNoHotKeyText">
        <source>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</source>
        <extracomment>The first start&apos;s welcome where the hot key does not work. %1 is the hot key (&quot;Super+Alt+C&quot;), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).</extracomment>
        <translation>Abac へようこそ。Abac は、呼び出されるまでバックグラウンドで待機する電卓です。

ショートカットキー %1 はここでは機能しません：%2。Abac を呼び出すには、デスクトップ環境のキーボード設定でコマンド「abac --show」にキーを割り当ててください。そのあと 12*(3+4) のような計算式を入力して Enter キーを押します。Ctrl+C で結果をコピーできます。ウィンドウは自動的に隠れます。

次に設定ウィンドウが開きます。そこでは、別のショートカットキーや、ウィンドウが表示される位置、数値の表示方法を選べます。あとで設定を開くには、電卓を右クリックします。</translation>
    </message>
    <message id="GuideNotInstalled">
        <source>the user&apos;s guide %1 is not installed.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the guide&apos;s file name.</extracomment>
        <translation>ユーザーガイド %1 がインストールされていません。</translation>
    </message>
    <message id="HelpNoOpener">
        <source>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</source>
        <extracomment>Why Help opened nothing, in HelpNotOpened</extracomment>
        <translation>開くためのプログラムがありません（xdg-utils の xdg-open がインストールされていません）</translation>
    </message>
    <message id="HelpNotOpened">
        <source>Abac could not open its user&apos;s guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</source>
        <extracomment>An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener&apos;s own words), %2 the guide&apos;s path.</extracomment>
        <translation>Abac はユーザーガイドを開けませんでした：%1。

ガイドは PDF ファイル %2 です。お使いの PDF ビューアーで開くか、「ヘルプ」から開けるように PDF ビューアー（xdg-utils がなければ xdg-utils も）をインストールしてください。</translation>
    </message>
    <message id="HistoryNotKept">
        <source>the history could not be kept in %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file, %2 why.</extracomment>
        <translation>履歴を %1 に保存できませんでした：%2</translation>
    </message>
    <message id="KeptHistoryNotDeleted">
        <source>the kept history %1 could not be deleted.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the file.</extracomment>
        <translation>保存された履歴 %1 を削除できませんでした。</translation>
    </message>
    <message id="BusObjectsTaken">
        <source>the objects %1 and %2 are taken on this connection</source>
        <extracomment>Why the calculator has no session bus, in NoSessionBus. %1 and %2 are bus paths.</extracomment>
        <translation>オブジェクト %1 と %2 はこの接続ですでに使われています</translation>
    </message>
    <message id="SelectionHoldsNothing">
        <source>the selection holds nothing to calculate</source>
        <extracomment>Why the desktop&apos;s selection gave no result</extracomment>
        <translation>選択範囲に計算するものがありません</translation>
    </message>
    <message id="TextTooLong">
        <source>the text is longer than %1 bytes</source>
        <extracomment>Why a text handed to the calculator was refused. %1 is a number of bytes.</extracomment>
        <translation>テキストが %1 バイトを超えています</translation>
    </message>
    <message id="NothingSelected">
        <source>nothing is selected</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>何も選択されていません</translation>
    </message>
    <message id="SelectionHoldsNoText">
        <source>the selection holds no text</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>選択範囲にテキストがありません</translation>
    </message>
    <message id="SelectionTimedOut">
        <source>the program that holds the selection did not hand it over within %1 s</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate. %1 is a number of seconds.</extracomment>
        <translation>選択範囲を持つプログラムが %1 秒以内に選択範囲を渡しませんでした</translation>
    </message>
    <message id="NoDisplayForSelection">
        <source>there is no X display to read the selection from</source>
        <extracomment>Why the desktop&apos;s selection gave nothing to calculate</extracomment>
        <translation>選択範囲を読み取る X ディスプレイがありません</translation>
    </message>
    <message id="TextHoldsNothing">
        <source>the text holds nothing to calculate</source>
        <extracomment>Why a text handed to the calculator gave no result</extracomment>
        <translation>テキストに計算するものがありません</translation>
    </message>
    <message id="CopiedText">
        <source>Copied</source>
        <extracomment>The calculator&apos;s caption for a second after a copy</extracomment>
        <translation>コピーしました</translation>
    </message>
    <message id="PreferencesText">
        <source>Preferences…</source>
        <extracomment>The calculator&apos;s caption that opens the preferences when clicked</extracomment>
        <translation>設定…</translation>
    </message>
    <message id="HotKeyStays">
        <source>%1; the hot key stays %2.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the hot key that stays.</extracomment>
        <translation>%1。ショートカットキーは %2 のままです。</translation>
    </message>
    <message id="HotKeyNotRegistered">
        <source>the hot key could not be registered: %1. Choose another one in the preferences, or bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>ショートカットキーを登録できませんでした：%1。設定で別のキーを選ぶか、デスクトップ環境のキーボード設定でコマンド「abac --show」にキーを割り当ててください。</translation>
    </message>
    <message id="NoHotKeyAdvice">
        <source>no global hot key: %1. Bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings to call the calculator up.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why the desktop gives no hot key.</extracomment>
        <translation>グローバルショートカットキーがありません：%1。電卓を呼び出すには、デスクトップ環境のキーボード設定でコマンド「abac --show」にキーを割り当ててください。</translation>
    </message>
    <message id="NoGlobalHotKeys">
        <source>this desktop offers no global hot keys</source>
        <extracomment>Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences</extracomment>
        <translation>このデスクトップ環境はグローバルショートカットキーを提供していません</translation>
    </message>
    <message id="NoDisplay">
        <source>no X11 display to show the calculator on (is DISPLAY set?).
abac --calculate works without one; see abac --help.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>電卓を表示する X11 ディスプレイがありません（DISPLAY は設定されていますか？）。
abac --calculate はディスプレイがなくても動作します。abac --help を参照してください。</translation>
    </message>
    <message id="WaylandDeclined">
        <source>QT_QPA_PLATFORM asks for Wayland, but a Wayland window cannot be placed at its corner or kept above other windows; the calculator runs on X11 (XWayland) instead.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>QT_QPA_PLATFORM は Wayland を要求していますが、Wayland のウィンドウは指定の隅に置くことも、ほかのウィンドウの上に保つこともできません。電卓は代わりに X11（XWayland）で動作します。</translation>
    </message>
    <message id="WaylandWindow">
        <source>no X11 display (XWayland): the calculator runs as a Wayland window, which the desktop places where it likes and may cover with other windows.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>X11 ディスプレイ（XWayland）がありません：電卓は Wayland のウィンドウとして動作します。その位置はデスクトップ環境が決め、ほかのウィンドウに隠れることがあります。</translation>
    </message>
    <message id="InvalidSystemVersion">
        <source>Abac needs a newer Qt than the one installed (6.4 or later).</source>
        <extracomment>An alert at start-up when the installed Qt is too old</extracomment>
        <translation>Abac には、インストールされているものより新しい Qt（6.4 以降）が必要です。</translation>
    </message>
    <message id="RunningDoesNotAnswer">
        <source>the calculator running in this session does not answer: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the bus library&apos;s words.</extracomment>
        <translation>このセッションで実行中の電卓が応答しません：%1</translation>
    </message>
    <message id="BusNameHeld">
        <source>another calculator holds the session bus name but does not answer; other programs cannot reach this one.</source>
        <extracomment>On standard error, after &quot;abac: &quot;</extracomment>
        <translation>別の電卓がセッションバスの名前を保持していますが、応答しません。ほかのプログラムからこの電卓には接続できません。</translation>
    </message>
    <message id="NoSessionBus">
        <source>no session bus (%1); other programs cannot reach the calculator.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why (the bus library&apos;s words).</extracomment>
        <translation>セッションバスがありません（%1）。ほかのプログラムから電卓に接続できません。</translation>
    </message>
    <message id="CannotStart">
        <source>cannot start %1: %2</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を起動できません：%2</translation>
    </message>
    <message id="CannotStartProgram">
        <source>cannot start %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a program.</extracomment>
        <translation>%1 を起動できません</translation>
    </message>
    <message id="TextRefused">
        <source>the calculator refused the text: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the calculator&apos;s reason.</extracomment>
        <translation>電卓はテキストを受け付けませんでした：%1</translation>
    </message>
    <message id="NothingCalculated">
        <source>nothing calculated: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NothingSelected, ...).</extracomment>
        <translation>何も計算されませんでした：%1</translation>
    </message>
    <message id="NoCalculatorReached">
        <source>no running calculator can be reached: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is the reason (NoBusToReach, ...).</extracomment>
        <translation>実行中の電卓に接続できません：%1</translation>
    </message>
    <message id="CallHelperOnly">
        <source>abac-call: started by abac for the running calculator only</source>
        <extracomment>On standard error when abac-call, the helper of abac, is started by hand</extracomment>
        <translation>abac-call：abac が実行中の電卓のためだけに起動するプログラムです</translation>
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
        <translation>使い方: abac [オプション]
キーボードで使うポップアップ電卓です。オプションなしで起動すると、
ショートカットキー（変更していなければ Super+Alt+C）で表示されるまで
バックグラウンドで待機します。

  --calculate [TEXT]  TEXT または標準入力の各行を、現在の設定と
                      キーバインドで計算し、1 行に 1 つずつ結果を出力する
  --preferences       実行中の電卓の設定ウィンドウを開く。電卓が
                      実行中でなければ、設定ウィンドウを開いて起動する

以下のオプションは、セッションバスを通じて実行中の電卓に依頼します：
  --show [TEXT]          電卓を表示する。TEXT を指定すると、それを入力する
  --show-selection       選択中のテキストを入力して電卓を表示する
  --calculate-selection  選択中のテキストを計算して電卓を表示する
  --replace-selection    選択中のテキストを計算し、結果をクリップボードに
                         置いて（選択範囲に貼り付けるため）出力する
選択中のテキストとは、デスクトップ環境のプライマリ選択、つまり任意の
プログラムで選択されている内容のことです（プライマリ選択のないデスクトップ
環境ではクリップボード）。

  --help              このヘルプを表示して終了する
  --version           バージョンを表示して終了する

テキストは、ほかのプログラムが書き出すとおりに読み取ります。乗算記号と
中点は *、除算記号とスラッシュは /、マイナス記号（U+2212）は - とみなし
（ハイフンとダッシュは除く）、ほかの文字体系の数字は 0-9 とみなします。
式の各部分の間には空白を入れてもかまいません。結果を表示しない場合
（--calculate、--replace-selection）、テキストはすべての文字が意味を持つ
ときにだけ計算します。何も変えない文字（キーバインドのない英字、2 つ目の
演算子）、1 つの数の桁の間の空白、3 桁の区切りでない位置の桁区切り記号、
結果で終わらないテキストは拒否し、その文字と位置を標準エラー出力に示します。

終了ステータス：成功時は 0、電卓を起動できないか実行中の電卓に接続できない
場合は 1、使い方が誤っている場合は 2、テキストを拒否した場合は 3（式では
ない、1 MiB を超える、電卓の制限のいずれかを超える。--calculate で拒否
された行には空行で答え、どの行をなぜ拒否したかを標準エラー出力に示す）、
--replace-selection で計算するものがなかった場合は 4（何も選択されていない、
選択範囲にテキストがないか空白しかない、選択範囲を持つプログラムが 1 秒
以内に渡さなかった。クリップボードは変更しない）、入力を読み込めないか
結果を書き出せない場合は 74。
</translation>
    </message>
    <message id="UnknownOption">
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is what the user typed.</extracomment>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message id="TooManyTexts">
        <source>&apos;%1&apos; takes at most one TEXT; quote it</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option; TEXT as in the help.</extracomment>
        <translation>「%1」に指定できる TEXT は 1 つだけです。引用符で囲んでください</translation>
    </message>
    <message id="UnwantedArgument">
        <source>&apos;%1&apos; takes no argument</source>
        <extracomment>A usage error of abac, after &quot;abac: &quot;. %1 is the option.</extracomment>
        <translation>「%1」は引数を取りません</translation>
    </message>
    <message id="HistoryTitle">
        <source>Abac History</source>
        <extracomment>The history panel&apos;s window title</extracomment>
        <translation>Abac の履歴</translation>
    </message>
    <message id="NoBusToReach">
        <source>there is no session bus (%1)</source>
        <extracomment>Why no running calculator can be reached. %1 is the bus library&apos;s words.</extracomment>
        <translation>セッションバスがありません（%1）</translation>
    </message>
    <message id="AbacViewMemory">
        <source>Memory: %1</source>
        <extracomment>What a screen reader says of the memory marker. %1 is the number in the memory.</extracomment>
        <translation>メモリ: %1</translation>
    </message>
    <message id="AbacViewLocked">
        <source>Locked: stays open</source>
        <extracomment>What a screen reader says of a locked calculator, which does not hide by itself</extracomment>
        <translation>ロック中: 開いたままです</translation>
    </message>
    <message id="AbacViewStatusSeparator">
        <source>, </source>
        <extracomment>What a screen reader says between the parts of the calculator&apos;s state</extracomment>
        <translation>、</translation>
    </message>
    <message id="AbacViewBindings">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the list of key bindings shown in the calculator</extracomment>
        <translation>キーバインド</translation>
    </message>
    <message id="AbacViewMemoryCleared">
        <source>Memory cleared</source>
        <extracomment>What a screen reader says when the memory was cleared</extracomment>
        <translation>メモリをクリアしました</translation>
    </message>
    <message id="AbacViewUnlocked">
        <source>Unlocked</source>
        <extracomment>What a screen reader says when the lock was taken off</extracomment>
        <translation>ロックを解除しました</translation>
    </message>
    <message id="AbacViewName">
        <source>Abac</source>
        <extracomment>What a screen reader calls the calculator&apos;s display: the program&apos;s name</extracomment>
        <translation>Abac</translation>
    </message>
    <message id="HistoryTextName">
        <source>History</source>
        <extracomment>What a screen reader calls the history panel&apos;s text</extracomment>
        <translation>履歴</translation>
    </message>
    <message id="CtrlCellOn">
        <source>With Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is ticked</extracomment>
        <translation>Ctrl あり</translation>
    </message>
    <message id="CtrlCellOff">
        <source>Without Ctrl</source>
        <extracomment>What a screen reader says of a binding&apos;s Ctrl box when it is not ticked</extracomment>
        <translation>Ctrl なし</translation>
    </message>
    <message id="BindingTableName">
        <source>Key bindings</source>
        <extracomment>What a screen reader calls the key bindings&apos; table in the preferences</extracomment>
        <translation>キーバインド</translation>
    </message>
    <message id="PlaceGroupName">
        <source>Place</source>
        <extracomment>What a screen reader calls the group of the window&apos;s five places in the preferences</extracomment>
        <translation>位置</translation>
    </message>
    <message id="DesktopGenericName">
        <source>Calculator</source>
        <extracomment>The menu entry&apos;s GenericName: the kind of program, as menus list it</extracomment>
        <translation>電卓</translation>
    </message>
    <message id="DesktopKeywords">
        <source>calculator;arithmetic;math;pop-up;hotkey;</source>
        <extracomment>The menu entry&apos;s Keywords: words a search in the menu finds it by, each followed by a semicolon; keep the English ones that users of the language type too</extracomment>
        <translation>電卓;計算機;計算;算数;数学;ポップアップ;ショートカットキー;ホットキー;calculator;</translation>
    </message>
    <message id="DesktopShowAction">
        <source>Show the Calculator</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>電卓を表示</translation>
    </message>
    <message id="DesktopPreferencesAction">
        <source>Preferences</source>
        <extracomment>A command of the menu entry (a right click on it in docks and menus)</extracomment>
        <translation>設定</translation>
    </message>
    <message id="MetainfoSummary">
        <source>Pop-up calculator for the keyboard</source>
        <extracomment>The one-line summary software centres show under the name</extracomment>
        <translation>キーボードで使うポップアップ電卓</translation>
    </message>
    <message id="MetainfoIntroduction">
        <source>Abac waits in the background. A global hot key brings up a borderless, translucent window; you type an expression straight on the keyboard, press Return, copy the result, and the window hides again by itself.</source>
        <extracomment>The description in software centres, its first paragraph</extracomment>
        <translation>Abac はバックグラウンドで待機します。グローバルショートカットキーを押すと枠のない半透明のウィンドウが現れ、キーボードから直接式を入力して Enter キーを押し、結果をコピーすれば、ウィンドウは自動的に隠れます。</translation>
    </message>
    <message id="MetainfoMemory">
        <source>A memory register and a history browsed with the arrow keys</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>メモリと、矢印キーでたどれる履歴</translation>
    </message>
    <message id="MetainfoBindings">
        <source>Key bindings, macros and scientific functions of your own choosing</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>自由に設定できるキーバインド、マクロ、科学計算用の関数</translation>
    </message>
    <message id="MetainfoNumbers">
        <source>Numbers shown in your locale&apos;s format, exactly as they are read back</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>数値はロケールの形式で表示され、表示どおりに正確に読み戻されます</translation>
    </message>
    <message id="MetainfoCommandLine">
        <source>The same calculator for scripts and editors on the command line</source>
        <extracomment>An item of the description&apos;s list in software centres</extracomment>
        <translation>同じ電卓をコマンドラインからスクリプトやエディターで使えます</translation>
    </message>
    <message id="FadeNone">
        <source>No fading</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>フェードなし</translation>
    </message>
    <message id="FadeIn">
        <source>Fade in only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>フェードインのみ</translation>
    </message>
    <message id="FadeOut">
        <source>Fade out only</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>フェードアウトのみ</translation>
    </message>
    <message id="FadeInAndOut">
        <source>Fade in and out</source>
        <extracomment>A choice of the preferences&apos; Fading list</extracomment>
        <translation>フェードインとフェードアウト</translation>
    </message>
    <message id="PreferencesTitle">
        <source>Abac Preferences</source>
        <extracomment>The preferences window&apos;s title</extracomment>
        <translation>Abac の設定</translation>
    </message>
    <message id="WindowGroup">
        <source>Calculator window</source>
        <extracomment>A group of the preferences: where and how the calculator window shows</extracomment>
        <translation>電卓ウィンドウ</translation>
    </message>
    <message id="PlaceTopLeft">
        <source>Top left</source>
        <extracomment>One of the calculator window&apos;s five places on the screen, a button&apos;s tooltip</extracomment>
        <translation>左上</translation>
    </message>
    <message id="PlaceTopRight">
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message id="PlaceCentre">
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message id="PlaceBottomLeft">
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message id="PlaceBottomRight">
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message id="PlaceCaption">
        <source>Place:</source>
        <extracomment>Before the five buttons of the calculator window&apos;s places</extracomment>
        <translation>位置:</translation>
    </message>
    <message id="OpacityCaption">
        <source>Opacity of the &amp;boxes:</source>
        <extracomment>Before the slider of the calculator&apos;s boxes&apos; opacity</extracomment>
        <translation>ボックスの不透明度(&amp;B):</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideAfterCaption">
        <source>&amp;Hide after:</source>
        <extracomment>Before the slider of the time without keys after which the calculator hides</extracomment>
        <translation>自動的に隠す(&amp;H):</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="FadingCaption">
        <source>&amp;Fading:</source>
        <extracomment>Before the list of fades: whether the calculator fades in and out</extracomment>
        <translation>フェード(&amp;F):</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HotKeyGroup">
        <source>Hot key</source>
        <extracomment>A group of the preferences: the global key that shows the calculator</extracomment>
        <translation>ショートカットキー</translation>
    </message>
    <message id="HotKeyFieldTip">
        <source>Click here and press the key that shows the calculator</source>
        <extracomment>The hot key field&apos;s tooltip</extracomment>
        <translation>ここをクリックして、電卓を表示するキーを押してください</translation>
    </message>
    <message id="HotKeyHint">
        <source>Click the field and press the key that brings up the calculator.</source>
        <extracomment>Under the hot key field</extracomment>
        <translation>この欄をクリックして、電卓を呼び出すキーを押してください。</translation>
    </message>
    <message id="BehaviourGroup">
        <source>Behaviour</source>
        <extracomment>A group of the preferences: what the calculator does</extracomment>
        <translation>動作</translation>
    </message>
    <message id="ClearOnHideCheckbox">
        <source>Cl&amp;ear the calculator when it hides</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>隠すときに電卓をクリアする(&amp;E)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="HideOnCopyCheckbox">
        <source>Hide after co&amp;pying the result</source>
        <extracomment>A checkbox of the preferences</extracomment>
        <translation>結果をコピーしたら隠す(&amp;P)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="CalculateWhileTypingCheckbox">
        <source>Calculate &amp;while typing</source>
        <extracomment>A checkbox of the preferences: results show as the expression is typed</extracomment>
        <translation>入力中に計算する(&amp;W)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowBindingsCheckbox">
        <source>Show the &amp;key bindings in the calculator</source>
        <extracomment>A checkbox of the preferences: the calculator lists its key bindings</extracomment>
        <translation>電卓にキーバインドを表示する(&amp;K)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="ShowTrayIconCheckbox">
        <source>Show the &amp;tray icon</source>
        <extracomment>A checkbox of the preferences: the icon in the desktop&apos;s tray (notification area)</extracomment>
        <translation>トレイアイコンを表示する(&amp;T)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="StartAtLoginCheckbox">
        <source>Start Abac at &amp;login</source>
        <extracomment>A checkbox of the preferences: the calculator starts when the user logs in</extracomment>
        <translation>ログイン時に Abac を起動する(&amp;L)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeepHistoryCheckbox">
        <source>Keep the history when Abac &amp;quits</source>
        <extracomment>A checkbox of the preferences: the history is kept for the next start</extracomment>
        <translation>Abac の終了時に履歴を保存する(&amp;Q)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="NoTrayNote">
        <source>(no tray is running)</source>
        <extracomment>Beside ShowTrayIconCheckbox while the desktop has no tray</extracomment>
        <translation>（システムトレイが動作していません）</translation>
    </message>
    <message id="NoTrayExplained">
        <source>No tray is running on this desktop, so the icon cannot be shown; it appears as soon as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator support, adds one.</source>
        <extracomment>NoTrayNote&apos;s tooltip</extracomment>
        <translation>このデスクトップ環境ではシステムトレイが動作していないため、アイコンを表示できません。システムトレイが起動すると、すぐにアイコンが現れます。GNOME では、AppIndicator サポートなどのトレイアイコン用の拡張機能でシステムトレイを追加できます。</translation>
    </message>
    <message id="NumbersGroup">
        <source>Numbers</source>
        <extracomment>A group of the preferences: how numbers are shown</extracomment>
        <translation>数値</translation>
    </message>
    <message id="DecimalPlacesCaption">
        <source>&amp;Decimal places, at most:</source>
        <extracomment>Before the list of the largest number of digits after the decimal separator</extracomment>
        <translation>小数点以下の最大桁数(&amp;D):</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="GroupThousandsCheckbox">
        <source>&amp;Group thousands</source>
        <extracomment>A checkbox of the preferences: thousands separators in the numbers shown</extracomment>
        <translation>3 桁ごとに区切る(&amp;G)</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="SampleCaption">
        <source>Sample:</source>
        <extracomment>Before a number shown as the settings above it would show it</extracomment>
        <translation>表示例:</translation>
    </message>
    <message id="ScientificNever">
        <source>Never</source>
        <extracomment>The first choice of the scientific notation list</extracomment>
        <translation>使用しない</translation>
    </message>
    <message id="ScientificCaption">
        <source>&amp;Scientific notation:</source>
        <extracomment>Before the list of when results are shown as a number times a power of ten</extracomment>
        <translation>指数表記(&amp;S):</translation>
        <extra-window>preferences</extra-window>
    </message>
    <message id="KeyBindingsGroup">
        <source>Key bindings</source>
        <extracomment>A group of the preferences: the table of keys and what they do</extracomment>
        <translation>キーバインド</translation>
    </message>
    <message id="ContactButton">
        <source>Contact</source>
        <extracomment>A button of the preferences that writes an e-mail to the makers</extracomment>
        <translation>お問い合わせ</translation>
    </message>
    <message id="WebsiteButton">
        <source>Website</source>
        <extracomment>A button of the preferences that opens the makers&apos; website</extracomment>
        <translation>ウェブサイト</translation>
    </message>
    <message id="DonateButton">
        <source>Donate</source>
        <extracomment>A button of the preferences that opens the makers&apos; donation page</extracomment>
        <translation>寄付</translation>
    </message>
    <message id="HotKeyFallback">
        <source>bind a key to the command &quot;abac --show&quot; in the desktop&apos;s keyboard settings</source>
        <extracomment>The other way to call the calculator up, the last part of HotKeyUnavailableText, HotKeyKeptText and HotKeyNotWorkingText</extracomment>
        <translation>デスクトップ環境のキーボード設定でコマンド「abac --show」にキーを割り当ててください</translation>
    </message>
    <message id="HotKeyUnavailableText">
        <source>Abac cannot set a hot key here: %1. To call it up with a key, %2.</source>
        <extracomment>In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.</extracomment>
        <translation>Abac はここではショートカットキーを設定できません：%1。キーで呼び出すには、%2。</translation>
    </message>
    <message id="HotKeyNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK, or %2.</source>
        <extracomment>In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2 HotKeyFallback.</extracomment>
        <translation>ショートカットキーが機能しません：%1。別のキーまたは別の修飾キーを選んで OK を押すか、%2。</translation>
    </message>
    <message id="OpacityValue">
        <source>%1 %</source>
        <extracomment>Beside the opacity slider. %1 is a number from 10 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message id="HideNever">
        <source>never</source>
        <extracomment>Beside the hide slider at its end: the calculator never hides by itself</extracomment>
        <translation>しない</translation>
    </message>
    <message id="HideAfterSeconds" numerus="yes">
        <source>%n s</source>
        <extracomment>Beside the hide slider: %n seconds, in the unit&apos;s short form</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message id="SettingsNotSavedText">
        <source>Abac could not save the settings to %1, so they last only until Abac quits. Press OK to try again.</source>
        <extracomment>In the preferences after OK. %1 is the settings file.</extracomment>
        <translation>Abac は設定を %1 に保存できなかったため、設定は Abac を終了するまでしか有効になりません。OK を押すと再試行します。</translation>
    </message>
    <message id="ShortcutNotWorkingText">
        <source>The hot key does not work: %1. Choose another key or other modifiers and press OK.</source>
        <extracomment>In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).</extracomment>
        <translation>ショートカットキーが機能しません：%1。別のキーまたは別の修飾キーを選んで OK を押してください。</translation>
    </message>
    <message id="StartAtLoginNotChanged">
        <source>the start at login could not be changed: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>ログイン時の起動の設定を変更できませんでした：%1</translation>
    </message>
    <message id="GnomeShortcutNotRemoved">
        <source>the shortcut could not be taken out of GNOME&apos;s keyboard settings: %1</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is why.</extracomment>
        <translation>GNOME のキーボード設定からショートカットを削除できませんでした：%1</translation>
    </message>
    <message id="NoHomeForLoginEntry">
        <source>there is no home folder to keep the entry in</source>
        <extracomment>Why the start at login could not be set</extracomment>
        <translation>エントリーを置くホームディレクトリがありません</translation>
    </message>
    <message id="LockFolderNotOwn">
        <source>%1 is not a private folder of this user&apos;s: the calculator keeps no locks there and starts without them. Set XDG_RUNTIME_DIR to a private folder of the user&apos;s.</source>
        <extracomment>On standard error, after &quot;abac: &quot;. %1 is a folder.</extracomment>
        <translation>%1 はこのユーザー専用のフォルダーではありません。電卓はそこにロックを置かず、ロックなしで起動します。XDG_RUNTIME_DIR にユーザー専用のフォルダーを設定してください。</translation>
    </message>
</context>
</TS>
