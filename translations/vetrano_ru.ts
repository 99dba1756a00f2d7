<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Check</name>
    <message>
        <source>The game sends lower-case letters only, so "%1" never fires: write "%2".</source>
        <translation>Игра передаёт только строчные буквы, поэтому «%1» не сработает никогда: пишите «%2».</translation>
    </message>
    <message>
        <source>The game knows no key "%1": it binds nothing.</source>
        <translation>Игра не знает клавиши «%1» и ничего не назначит.</translation>
    </message>
    <message>
        <source>the user script's bind on line %1</source>
        <translation>назначение из сценария игрока в строке %1</translation>
    </message>
    <message>
        <source>"%1" on line %2</source>
        <translation>«%1» в строке %2</translation>
    </message>
    <message>
        <source>The key "%1" is bound again later: %2 wins, and %3 never fires.</source>
        <translation>Клавиша «%1» назначается ещё раз ниже: действует %2, а %3 не сработает никогда.</translation>
    </message>
    <message>
        <source>%1 line does nothing in today's game</source>
        <translation>Строк без действия в сегодняшней игре: %1</translation>
    </message>
    <message>
        <source>%1 lines do nothing in today's game</source>
        <translation>Строк без действия в сегодняшней игре: %1</translation>
    </message>
    <message>
        <source>%1 does nothing in today's game</source>
        <translation>Без действия в сегодняшней игре: %1</translation>
    </message>
    <message>
        <source>%1 do nothing in today's game</source>
        <translation>Без действия в сегодняшней игре: %1</translation>
    </message>
    <message>
        <source>%1 line is replaced at start</source>
        <translation>Строк, которые игра заменяет при запуске: %1</translation>
    </message>
    <message>
        <source>%1 lines are replaced at start</source>
        <translation>Строк, которые игра заменяет при запуске: %1</translation>
    </message>
    <message>
        <source>%1 is replaced at start</source>
        <translation>Заменяются при запуске: %1</translation>
    </message>
    <message>
        <source>%1 are replaced at start</source>
        <translation>Заменяются при запуске: %1</translation>
    </message>
    <message>
        <source>%1 line matters only on a server you host</source>
        <translation>Строк только для своего сервера: %1</translation>
    </message>
    <message>
        <source>%1 lines matter only on a server you host</source>
        <translation>Строк только для своего сервера: %1</translation>
    </message>
    <message>
        <source>%1 matters only on a server you host</source>
        <translation>Только для своего сервера: %1</translation>
    </message>
    <message>
        <source>%1 matter only on a server you host</source>
        <translation>Только для своего сервера: %1</translation>
    </message>
    <message>
        <source>%1 line has a value the game clamps or reads otherwise</source>
        <translation>Строк со значением, которое игра урежет или поймёт иначе: %1</translation>
    </message>
    <message>
        <source>%1 lines have a value the game clamps or reads otherwise</source>
        <translation>Строк со значением, которое игра урежет или поймёт иначе: %1</translation>
    </message>
    <message>
        <source>%1 has a value the game clamps or reads otherwise</source>
        <translation>Игра урежет или поймёт иначе: %1</translation>
    </message>
    <message>
        <source>%1 have a value the game clamps or reads otherwise</source>
        <translation>Игра урежет или поймёт иначе: %1</translation>
    </message>
    <message>
        <source>%1 line would be split or cut by the console</source>
        <translation>Строк, которые консоль разрежет или обрежет: %1</translation>
    </message>
    <message>
        <source>%1 lines would be split or cut by the console</source>
        <translation>Строк, которые консоль разрежет или обрежет: %1</translation>
    </message>
    <message>
        <source>%1 would be split or cut by the console</source>
        <translation>Консоль разрежет или обрежет: %1</translation>
    </message>
    <message>
        <source>%1 key is bound twice</source>
        <translation>Клавиш, назначенных дважды: %1</translation>
    </message>
    <message>
        <source>%1 keys are bound twice</source>
        <translation>Клавиш, назначенных дважды: %1</translation>
    </message>
    <message>
        <source>%1 key never fires</source>
        <translation>Клавиш, которые не сработают: %1</translation>
    </message>
    <message>
        <source>%1 keys never fire</source>
        <translation>Клавиш, которые не сработают: %1</translation>
    </message>
    <message>
        <source>; %1 more has a note</source>
        <translation>. С пояснением: ещё %1</translation>
    </message>
    <message>
        <source>; %1 more have a note</source>
        <translation>. С пояснением: ещё %1</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds.</source>
        <translation>В config.cfg не хранится, так что значение отсюда останется.</translation>
    </message>
    <message>
        <source>Run from userconfig.cfg it also wipes the binds made in the game's own key menu.</source>
        <translation>Из userconfig.cfg стирает и назначения, сделанные в меню клавиш самой игры.</translation>
    </message>
    <message>
        <source>Direct3D was removed from the game: the line is ignored.</source>
        <translation>Direct3D из игры убран: строка пропускается.</translation>
    </message>
    <message>
        <source>Exists only in Team Fortress Classic.</source>
        <translation>Есть только в Team Fortress Classic.</translation>
    </message>
    <message>
        <source>Prints the time of each frame's parts, not a frame counter: the counter is cl_showfps 1.</source>
        <translation>Выводит время частей каждого кадра, а не счётчик кадров: счётчик — cl_showfps 1.</translation>
    </message>
    <message>
        <source>Replaced by the server's sv_zmax on every map.</source>
        <translation>На каждой карте заменяется значением sv_zmax сервера.</translation>
    </message>
    <message>
        <source>Follows maxplayers: the game sets it itself.</source>
        <translation>Следует за maxplayers: игра ставит его сама.</translation>
    </message>
    <message>
        <source>Stock Half-Life has no co-op rules: it falls back to the single-player rules.</source>
        <translation>В обычной Half-Life правил кооператива нет: игра переходит на правила одиночной игры.</translation>
    </message>
    <message>
        <source>0 hides the weapon in the player's hands.</source>
        <translation>0 прячет оружие в руках игрока.</translation>
    </message>
    <message>
        <source>1 turns delta compression off.</source>
        <translation>1 выключает дельта-сжатие.</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds; Counter-Strike locks it.</source>
        <translation>В config.cfg не хранится, так что значение отсюда останется; Counter-Strike его закрепляет.</translation>
    </message>
    <message>
        <source>The password sent when joining any server; a server you host takes sv_password.</source>
        <translation>Пароль, который отправляется при входе на любой сервер; пароль вашего сервера — sv_password.</translation>
    </message>
    <message>
        <source>The game turns mouse look on itself at every start: it cannot be turned off from a config.</source>
        <translation>Игра сама включает обзор мышью при каждом запуске: из конфига его не выключить.</translation>
    </message>
    <message>
        <source>Saves at once if a single-player game runs; at start nothing happens.</source>
        <translation>Сохраняет сразу, если идёт одиночная игра; при запуске ничего не делает.</translation>
    </message>
    <message>
        <source>The game keeps gamma within 1.8 to 3.0: a value outside ends at the nearer end.</source>
        <translation>Игра держит гамму в пределах от 1.8 до 3.0: значение за пределами становится ближайшим краем.</translation>
    </message>
    <message>
        <source>Above 2 is cut to 2 in multiplayer: 2 is the maximum.</source>
        <translation>Больше 2 в сетевой игре урезается до 2: 2 — предел.</translation>
    </message>
    <message>
        <source>Below 256 is forced back to 256 in multiplayer.</source>
        <translation>Меньше 256 в сетевой игре снова становится 256.</translation>
    </message>
    <message>
        <source>Opens the equipment menu, not ammunition.</source>
        <translation>Открывает меню снаряжения, а не патронов.</translation>
    </message>
    <message>
        <source>works</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>saved by the game</source>
        <translation>хранится игрой</translation>
    </message>
    <message>
        <source>forced by the game</source>
        <translation>игра заменяет</translation>
    </message>
    <message>
        <source>server only</source>
        <translation>только для сервера</translation>
    </message>
    <message>
        <source>server code only</source>
        <translation>только серверная часть</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>не влияет</translation>
    </message>
    <message>
        <source>unknown today</source>
        <translation>сегодня неизвестно</translation>
    </message>
    <message>
        <source>clamped or read otherwise</source>
        <translation>урезается или понимается иначе</translation>
    </message>
    <message>
        <source>key bound twice</source>
        <translation>клавиша назначена дважды</translation>
    </message>
    <message>
        <source>key never fires</source>
        <translation>клавиша не сработает</translation>
    </message>
    <message>
        <source>split by the console</source>
        <translation>консоль разрежет</translation>
    </message>
    <message>
        <source>Any ESCAPE bind is replaced by cancelselect.</source>
        <translation>Любое назначение ESCAPE заменяется на cancelselect.</translation>
    </message>
    <message>
        <source>The game binds ` and ~ to the console after config.cfg anyway.</source>
        <translation>Игра всё равно назначает ` и ~ на консоль после config.cfg.</translation>
    </message>
    <message>
        <source>Safe mode also turns off sound and the mouse: it is not for play.</source>
        <translation>Безопасный режим выключает ещё и звук, и мышь: для игры он не годится.</translation>
    </message>
    <message>
        <source>The engine's name for it is -window: the game is started with -window, and runME.bat keeps -win.</source>
        <translation>Движок знает этот ключ как -window: игра запускается с -window, а в runME.bat остаётся -win.</translation>
    </message>
    <message>
        <source>The engine's name for it is -novid: the game is started with -novid, and runME.bat keeps -nointro.</source>
        <translation>Движок знает этот ключ как -novid: игра запускается с -novid, а в runME.bat остаётся -nointro.</translation>
    </message>
    <message>
        <source>Below the 40960 KB the Linux game takes without it: %1 lowers the game's memory. Leave it off, or give 131072.</source>
        <translation>Меньше 40960 КБ, которые игра под Linux берёт без него: %1 уменьшит память игры. Не указывайте его или поставьте 131072.</translation>
    </message>
    <message>
        <source>An odd number of double quotes: the last one runs to the end of the line and takes in whatever follows, a ; included.</source>
        <translation>Нечётное число двойных кавычек: последняя тянется до конца строки и захватывает всё, что идёт дальше, в том числе ;.</translation>
    </message>
    <message>
        <source>More than one word after the key, without quotes: the game prints how to use bind and binds nothing. Put the command in double quotes.</source>
        <translation>После клавиши больше одного слова без кавычек: игра выведет подсказку по bind и ничего не назначит. Возьмите команду в двойные кавычки.</translation>
    </message>
    <message>
        <source>this bind</source>
        <translation>это назначение</translation>
    </message>
    <message>
        <source>, </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Nothing to report: every line works in today's game</source>
        <translation>Замечаний нет: каждая строка работает в сегодняшней игре</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>The game takes at most 131072 KB (128 MiB): a larger value is cut to it.</source>
        <translation>Игра берёт не больше 131072 КБ (128 МиБ): большее значение урезается до этого.</translation>
    </message>
    <message>
        <source>Servers send 102 updates a second at most: a higher value is cut to the server's.</source>
        <translation>Серверы присылают не больше 102 обновлений в секунду: большее значение урезается до серверного.</translation>
    </message>
    <message>
        <source>Prints the value: a name alone sets nothing.</source>
        <translation>Выводит значение: одно имя ничего не задаёт.</translation>
    </message>
    <message>
        <source>Set again by script line %1: the value there wins.</source>
        <translation>Задаётся заново строкой сценария %1: действует значение оттуда.</translation>
    </message>
    <message>
        <source>Sets %1 again, after line %2: this value wins.</source>
        <translation>Задаёт %1 заново после строки %2: действует это значение.</translation>
    </message>
    <message>
        <source>Runs this config again from within itself: a loop.</source>
        <translation>Запускает этот конфиг заново изнутри него самого: зацикливание.</translation>
    </message>
    <message>
        <source>valve.rc runs autoexec.cfg, so this runs the config again from within itself: a loop.</source>
        <translation>valve.rc запускает autoexec.cfg, так что эта строка запускает конфиг заново изнутри него самого: зацикливание.</translation>
    </message>
    <message>
        <source>userconfig.cfg runs this config, so this runs it again from within itself: a loop.</source>
        <translation>userconfig.cfg запускает этот конфиг, так что эта строка запускает его заново изнутри него самого: зацикливание.</translation>
    </message>
    <message>
        <source>config.cfg ends with exec userconfig.cfg, which runs this config: a loop.</source>
        <translation>config.cfg заканчивается на exec userconfig.cfg, а тот запускает этот конфиг: зацикливание.</translation>
    </message>
    <message>
        <source>%1 line is set again later</source>
        <translation>Строк, которые ниже задаются заново: %1</translation>
    </message>
    <message>
        <source>%1 lines are set again later</source>
        <translation>Строк, которые ниже задаются заново: %1</translation>
    </message>
    <message>
        <source>%1 is set again later</source>
        <translation>Задаются заново ниже: %1</translation>
    </message>
    <message>
        <source>%1 are set again later</source>
        <translation>Задаются заново ниже: %1</translation>
    </message>
    <message>
        <source>%1 exec runs the config again</source>
        <translation>Команд exec, которые снова запускают конфиг: %1</translation>
    </message>
    <message>
        <source>%1 execs run the config again</source>
        <translation>Команд exec, которые снова запускают конфиг: %1</translation>
    </message>
    <message>
        <source>config.cfg sets it again at start, after this config: the value here loses unless the config runs from userconfig.cfg.</source>
        <translation>config.cfg при запуске ставит это заново, уже после этого конфига: значение отсюда проиграет, если конфиг не запускать из userconfig.cfg.</translation>
    </message>
    <message>
        <source>The game ignores the line.</source>
        <translation>Игра пропускает эту строку.</translation>
    </message>
    <message>
        <source>It does not exist until a map is loaded, so it is dropped at start. It belongs in listenserver.cfg in the mod folder, which a server you host runs on every map.</source>
        <translation>Её нет, пока не загружена карта, поэтому при запуске она отбрасывается. Ей место в listenserver.cfg в папке мода — его ваш сервер выполняет на каждой карте.</translation>
    </message>
    <message>
        <source>It changes nothing on a server you join.</source>
        <translation>На чужом сервере ничего не меняет.</translation>
    </message>
    <message>
        <source>Half-Life deathmatch only: Counter-Strike has no such setting.</source>
        <translation>Только для боя насмерть в Half-Life: в Counter-Strike такой настройки нет.</translation>
    </message>
    <message>
        <source>0 pauses the music track, anything else resumes it; the music volume is MP3Volume (0 to 1).</source>
        <translation>0 ставит музыку на паузу, любое другое значение продолжает её; громкость музыки — MP3Volume (от 0 до 1).</translation>
    </message>
    <message>
        <source>The room effects are turned off with room_off 1.</source>
        <translation>Эффекты помещений выключает room_off 1.</translation>
    </message>
    <message>
        <source>A command of old builds: the rate is rate (a server keeps it within 1000 to 100000), which the game saves and sets again at start.</source>
        <translation>Команда старых версий: скорость задаёт rate (сервер держит её в пределах от 1000 до 100000), а его игра хранит и при запуске ставит заново.</translation>
    </message>
    <message>
        <source>The mouse is kept in the window by cl_mousegrab.</source>
        <translation>Мышь в окне держит cl_mousegrab.</translation>
    </message>
    <message>
        <source>Used by the software renderer only, not by OpenGL.</source>
        <translation>Используется только программной отрисовкой, не OpenGL.</translation>
    </message>
    <message>
        <source>Today's renderer does not use it.</source>
        <translation>Сегодняшняя отрисовка это не использует.</translation>
    </message>
    <message>
        <source>A3D sound was removed from the game in 2013.</source>
        <translation>Звук A3D убран из игры в 2013 году.</translation>
    </message>
    <message>
        <source>EAX sound was removed from the game in 2013.</source>
        <translation>Звук EAX убран из игры в 2013 году.</translation>
    </message>
    <message>
        <source>Today's game does not use it.</source>
        <translation>Сегодняшняя игра это не использует.</translation>
    </message>
    <message>
        <source>Set to 1 in multiplayer.</source>
        <translation>В сетевой игре всегда 1.</translation>
    </message>
    <message>
        <source>Set to 0 in multiplayer.</source>
        <translation>В сетевой игре всегда 0.</translation>
    </message>
    <message>
        <source>A command, not a setting: dropped at start, before a map runs; once connected it works only with cheats on in Half-Life and is ignored in Counter-Strike. The field of view is default_fov, which the game saves and Counter-Strike locks to 90.</source>
        <translation>Это команда, а не настройка: при запуске, пока карта не загружена, отбрасывается; на сервере действует только с включёнными читами в Half-Life, а в Counter-Strike не действует. Поле зрения задаёт default_fov: его игра хранит, а Counter-Strike закрепляет на 90.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it to 90.</source>
        <translation>Counter-Strike закрепляет это на 90.</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds; Counter-Strike forces it to 2.5.</source>
        <translation>В config.cfg не хранится, так что значение отсюда останется; Counter-Strike всегда ставит 2.5.</translation>
    </message>
    <message>
        <source>Counter-Strike forces it to 2.5: the value here has no effect.</source>
        <translation>Counter-Strike всегда ставит 2.5: значение отсюда ни на что не влияет.</translation>
    </message>
    <message>
        <source>0 to 2, and 2 is the multiplayer maximum.</source>
        <translation>От 0 до 2, в сетевой игре 2 — предел.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it to 1: it is set back when the console closes.</source>
        <translation>Counter-Strike закрепляет это на 1: значение возвращается, когда закрывается консоль.</translation>
    </message>
    <message>
        <source>Counter-Strike ignores it: the team class chooses the model.</source>
        <translation>Counter-Strike это не учитывает: модель выбирается классом в команде.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it: the value here has no effect.</source>
        <translation>Counter-Strike это закрепляет: значение отсюда ни на что не влияет.</translation>
    </message>
    <message>
        <source>It changes nothing on a server you join, and is set back to 800 on every map.</source>
        <translation>На чужом сервере ничего не меняет, а на каждой карте снова становится 800.</translation>
    </message>
    <message>
        <source>The game's "Create Server" dialog sets it itself.</source>
        <translation>Окно «Создать сервер» в игре ставит его само.</translation>
    </message>
    <message>
        <source>Counter-Strike sets 0.</source>
        <translation>Counter-Strike ставит 0.</translation>
    </message>
    <message>
        <source>The game keeps it within 1.8 to 3.0.</source>
        <translation>Игра держит это в пределах от 1.8 до 3.0.</translation>
    </message>
    <message>
        <source>Above 100 needs fps_override 1, here or already in the game's settings; gl_vsync 1 caps the frame rate at 100 as well.</source>
        <translation>Больше 100 — только с fps_override 1, здесь или уже в настройках игры; gl_vsync 1 тоже ограничивает частоту кадров сотней.</translation>
    </message>
    <message>
        <source>Below 60 is low for today's servers: 100 to 105 is usual.</source>
        <translation>Меньше 60 мало для сегодняшних серверов: обычно ставят от 100 до 105.</translation>
    </message>
    <message>
        <source>A Counter-Strike command: Half-Life itself does not know it.</source>
        <translation>Команда Counter-Strike: сама Half-Life её не знает.</translation>
    </message>
    <message>
        <source>The command is drop.</source>
        <translation>Нужна команда drop.</translation>
    </message>
    <message>
        <source>The game's own bind is quit prompt: an argument may open the game's quit question instead of quitting.</source>
        <translation>Сама игра назначает quit prompt: с параметром quit может открыть вопрос игры о выходе, а не выйти сразу.</translation>
    </message>
    <message>
        <source>set again</source>
        <translation>задаётся заново</translation>
    </message>
    <message>
        <source>runs itself again</source>
        <translation>запускает себя заново</translation>
    </message>
    <message>
        <source>A ; inside a // comment ends the comment: "%1" runs as a command.</source>
        <translation>Знак ; внутри комментария // заканчивает комментарий: «%1» выполнится как команда.</translation>
    </message>
    <message>
        <source>The ; ends %1 there: "%2" runs at once, not as a part of it. Put the whole command in double quotes.</source>
        <translation>Знак ; заканчивает здесь %1: «%2» выполнится сразу, а не как его часть. Возьмите всю команду в двойные кавычки.</translation>
    </message>
    <message>
        <source>The ; inside "%1" ends the command there: "%2" runs as a command of its own. If the ; belongs to the value, put the value in double quotes.</source>
        <translation>Знак ; в «%1» заканчивает команду здесь: «%2» выполнится как отдельная команда. Если ; относится к значению, возьмите значение в двойные кавычки.</translation>
    </message>
    <message>
        <source>Holds a CR without a LF, which the game does not take as a line end: the text after it is read as more of the same line.</source>
        <translation>Здесь есть CR без LF, а его игра концом строки не считает: текст после него читается как продолжение той же строки.</translation>
    </message>
    <message>
        <source>Longer than the %1 characters the console takes as one command: it cuts the command there, drops the next character and runs the rest as a command of its own.</source>
        <translation>Длиннее %1 символов, которые консоль берёт за одну команду: она разрезает команду здесь, теряет следующий символ и выполняет остаток как отдельную команду.</translation>
    </message>
    <message>
        <source>The console splits the unquoted %1 into words at %2: bind then gets more than a key and a command and binds nothing. Put it in double quotes.</source>
        <translation>Консоль делит %1 без кавычек на слова по знаку %2: bind получает больше, чем клавишу и команду, и ничего не назначит. Возьмите это в двойные кавычки.</translation>
    </message>
    <message>
        <source>The console splits the unquoted %1 into words at %2: the variable gets "%3". Put the value in double quotes (a number takes a point, not a comma).</source>
        <translation>Консоль делит %1 без кавычек на слова по знаку %2: переменная получит «%3». Возьмите значение в двойные кавычки (в числе ставится точка, а не запятая).</translation>
    </message>
    <message>
        <source>The game stops reading the file at the NUL character here: the rest of this line never runs.</source>
        <translation>Игра перестаёт читать файл на символе NUL здесь: остаток этой строки не выполнится никогда.</translation>
    </message>
    <message>
        <source>The game stops reading the file at the NUL character here: the rest of this line and the %1 lines after it never run.</source>
        <translation>Игра перестаёт читать файл на символе NUL здесь: остаток этой строки и %1 строк после неё не выполнятся никогда.</translation>
    </message>
    <message>
        <source>Here the file passes the %1 bytes of the game's command buffer: exec then feeds the file to the console line by line rather than whole, and it still runs to its end.</source>
        <translation>Здесь файл становится больше %1 байт буфера команд игры: тогда exec передаёт файл консоли не целиком, а по строкам, и он всё равно выполняется до конца.</translation>
    </message>
    <message>
        <source>The engine ignores it.</source>
        <translation>Движок его пропускает.</translation>
    </message>
    <message>
        <source>The engine ignores it: the Linux game uses the system's OpenGL.</source>
        <translation>Движок его пропускает: игра под Linux использует OpenGL системы.</translation>
    </message>
    <message>
        <source>Read by the Windows game only.</source>
        <translation>Учитывается только игрой под Windows.</translation>
    </message>
    <message>
        <source>Asks for the software renderer, which the Linux game has had since 2023, with known faults: parts of the map missing, no kill notices or chat, a crash in full screen.</source>
        <translation>Просит программную отрисовку, которая есть в игре под Linux с 2023 года, с известными изъянами: пропадают части карты, нет сообщений об убийствах и чата, в полноэкранном режиме игра падает.</translation>
    </message>
    <message>
        <source>Forces OpenGL, over a software renderer chosen in the game's Video options.</source>
        <translation>Включает OpenGL, даже если в настройках видео игры выбрана программная отрисовка.</translation>
    </message>
    <message>
        <source>Direct3D was removed: it forces OpenGL, over a software renderer chosen in the game's Video options.</source>
        <translation>Direct3D убран: ключ включает OpenGL, даже если в настройках видео игры выбрана программная отрисовка.</translation>
    </message>
    <message>
        <source>The game's memory in KB: without it the Linux game takes 40960; less lowers it down to 14336, below which the default applies, and more than 131072 is cut to 131072.</source>
        <translation>Память игры в КБ: без этого ключа игра под Linux берёт 40960; меньшее значение её уменьшит, но не ниже 14336 — ниже действует значение по умолчанию, а больше 131072 урезается до 131072.</translation>
    </message>
    <message>
        <source>Below the 14336 KB the game takes at least, %1 is ignored: the game takes its 40960 KB default.</source>
        <translation>Меньше 14336 КБ, которые игра берёт как минимум: %1 не учитывается, и игра берёт свои 40960 КБ.</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 of the config's lines were set on the pages, %2 went into the user script</source>
        <translation>строк конфига, выставленных на страницах: %1, попавших в сценарий игрока: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>launch line: not made: %1.</source>
        <translation>строка запуска: не составлена: %1.</translation>
    </message>
    <message>
        <source>launch line: %1</source>
        <translation>строка запуска: %1</translation>
    </message>
    <message>
        <source>characters the game's console would misread were left out of "%1"</source>
        <translation>из «%1» убраны символы, которые консоль игры поняла бы неверно</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>после -o нужно имя файла</translation>
    </message>
    <message>
        <source>more than one preferences file given</source>
        <translation>указано больше одного файла настроек</translation>
    </message>
    <message>
        <source>--lang takes ru or en</source>
        <translation>для --lang нужно ru или en</translation>
    </message>
    <message>
        <source>more than one config file given</source>
        <translation>указано больше одного файла конфига</translation>
    </message>
    <message>
        <source>--read-game takes no file: it reads the stored mod folder</source>
        <translation>--read-game не принимает файл: он читает сохранённую папку мода</translation>
    </message>
    <message>
        <source>--find-games takes no arguments</source>
        <translation>--find-games не принимает параметров</translation>
    </message>
    <message>
        <source>no Half-Life installation found in this user's Steam libraries</source>
        <translation>в библиотеках Steam этого пользователя Half-Life не найдена</translation>
    </message>
    <message>
        <source>the game folder is not set: set it with "Show directories" first.</source>
        <translation>папка игры не задана: сначала задайте её кнопкой «Папки игры».</translation>
    </message>
    <message>
        <source>--import-config needs a config file</source>
        <translation>для --import-config нужен файл конфига</translation>
    </message>
    <message>
        <source>opens the window, and FILE in it: preferences, a library, or a config to import</source>
        <translation>открывает окно и в нём FILE: настройки, библиотеку или конфиг для импорта</translation>
    </message>
    <message>
        <source>writes the config of the start values, or of FILE, as "Save config" does</source>
        <translation>записывает конфиг начальных значений или FILE, как «Сохранить конфиг»</translation>
    </message>
    <message>
        <source>prints what today's game does with that config and with the launch line</source>
        <translation>выводит, что сегодняшняя игра делает с этим конфигом и со строкой запуска</translation>
    </message>
    <message>
        <source>reads a console config over the start values and writes the preferences</source>
        <translation>читает консольный конфиг поверх начальных значений и записывает настройки</translation>
    </message>
    <message>
        <source>prints the launch line that runME.bat holds</source>
        <translation>выводит строку запуска, которую содержит runME.bat</translation>
    </message>
    <message>
        <source>prints the command that "Run Game" starts, one argument a line</source>
        <translation>выводит команду, которую запускает «Запустить игру», по аргументу в строке</translation>
    </message>
    <message>
        <source>lists the Half-Life mods found in this user's Steam libraries</source>
        <translation>перечисляет моды Half-Life в библиотеках Steam этого пользователя</translation>
    </message>
    <message>
        <source>prints the program's version</source>
        <translation>выводит версию программы</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>выводит эту справку</translation>
    </message>
    <message>
        <source>the language of the window and the messages; without it, the locale's</source>
        <translation>язык окна и сообщений; без него — язык локали</translation>
    </message>
    <message>
        <source>puts the user script into the config as well</source>
        <translation>добавляет в конфиг и сценарий игрока</translation>
    </message>
    <message>
        <source>writes into FILE instead of standard output</source>
        <translation>записывает в FILE вместо стандартного вывода</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>использование:</translation>
    </message>
    <message>
        <source>--over needs a preferences file</source>
        <translation>--over требует файл настроек</translation>
    </message>
    <message>
        <source>the mod folder is not set: set it with "Show directories" first.</source>
        <translation>папка мода не задана: сначала задайте её кнопкой «Папки игры».</translation>
    </message>
    <message>
        <source>reads the stored mod folder's configs as the game runs them and writes the preferences</source>
        <translation>читает конфиги сохранённой папки мода так, как их выполняет игра, и записывает настройки</translation>
    </message>
    <message>
        <source>prints what FILE changes in the game, one change a line</source>
        <translation>выводит, что FILE меняет в игре, по изменению на строку</translation>
    </message>
    <message>
        <source>writes those changes to vetrano.cfg, which userconfig.cfg runs last</source>
        <translation>записывает эти изменения в vetrano.cfg, который userconfig.cfg выполняет последним</translation>
    </message>
    <message>
        <source>imports over these preferences instead of the start values</source>
        <translation>импортирует поверх этих настроек вместо начальных значений</translation>
    </message>
</context>
<context>
    <name>Game changes</name>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Alias %1: %2 → %3</source>
        <translation>Алиас %1: %2 → %3</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Команда: %1</translation>
    </message>
    <message>
        <source>Key %1: %2 → %3</source>
        <translation>Клавиша %1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Read as %1.</source>
        <translation>Прочитан в кодировке %1.</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 в кодировке %2</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>Прочитаны: %1.</translation>
    </message>
    <message>
        <source>Left out "unbindall": the config writes its own.</source>
        <translation>Пропущена строка "unbindall": конфиг пишет свою.</translation>
    </message>
    <message>
        <source>Left out "exec userconfig.cfg": the game runs userconfig.cfg itself.</source>
        <translation>Пропущена строка "exec userconfig.cfg": игра сама выполняет userconfig.cfg.</translation>
    </message>
    <message>
        <source>Left out the game's header lines: the game writes them again.</source>
        <translation>Пропущены строки заголовка игры: игра пишет их заново.</translation>
    </message>
    <message>
        <source>Left out the headings and the footer of a config made by this program: the config writes its own.</source>
        <translation>Пропущены заголовки и концовка конфига, сделанного этой программой: конфиг пишет свои.</translation>
    </message>
    <message>
        <source>Left out the lines after a NUL byte: the game reads no further.</source>
        <translation>Пропущены строки после нулевого байта: дальше игра не читает.</translation>
    </message>
    <message>
        <source>%1: %2 kept in the script.</source>
        <translation>%1: %2 — оставлено в скрипте.</translation>
    </message>
    <message>
        <source>%1: %2; %3 kept in the script.</source>
        <translation>%1: %2; %3 — оставлено в скрипте.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a link to %2, outside the game folder: nothing was written</source>
        <translation>%1 — ссылка на %2 вне папки игры: ничего не записано</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist: nothing was written</source>
        <translation>%1 — ссылка на несуществующий %2: ничего не записано</translation>
    </message>
    <message>
        <source>%1 would give %2 %3, more than the %4 that a file of this program can be read back with: nothing was changed</source>
        <translation>%1 дал бы %2 %3 — больше %4, с которыми файл программы читается обратно: ничего не изменено</translation>
    </message>
    <message>
        <source>%1 would give a file of %2 bytes, more than the %3 that this program reads: nothing was changed</source>
        <translation>%1 дал бы файл в %2 байт — больше %3, которые читает программа: ничего не изменено</translation>
    </message>
    <message>
        <source>Its lines end in CR without LF, which the game does not take as a line end: it was imported as the game reads it, with those lines joined into one.</source>
        <translation>Его строки кончаются символом CR без LF, который игра не считает концом строки: он импортирован так, как его читает игра, — эти строки слиты в одну.</translation>
    </message>
    <message>
        <source>a commands library</source>
        <translation>библиотекой действий</translation>
    </message>
    <message>
        <source>a scripts library</source>
        <translation>библиотекой скриптов</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be %2</source>
        <translation>Файл %1 слишком велик, чтобы быть %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>a game config</source>
        <translation>конфигом игры</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>actions</source>
        <translation>действий</translation>
    </message>
    <message>
        <source>a key list</source>
        <translation>списком клавиш</translation>
    </message>
    <message>
        <source>a title cannot hold the character ']'</source>
        <translation>в названии не может быть знака «]»</translation>
    </message>
    <message>
        <source>a title cannot hold a line break</source>
        <translation>в названии не может быть переноса строки</translation>
    </message>
    <message>
        <source>a title cannot begin or end with a blank</source>
        <translation>название не может начинаться или кончаться пробелом</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>табуляцию</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>script lines</source>
        <translation>строк сценария</translation>
    </message>
    <message>
        <source>the character '%1'</source>
        <translation>символ «%1»</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which the launch file would take as a command; remove it</source>
        <translation>В значении «%1» есть %2 — файл запуска принял бы это за команду; уберите это</translation>
    </message>
    <message>
        <source>The value of "%1" begins with %2, which the game would take as a switch or a command; remove it</source>
        <translation>Значение «%1» начинается с %2 — игра приняла бы это за ключ или команду; уберите это</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which is no part of a number; remove it</source>
        <translation>В значении «%1» есть %2, а в числе такого не бывает; уберите это</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>a preferences file</source>
        <translation>файлом настроек</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte in line %2 (byte %3), where the game stops reading it, so a line added at its end would never run</source>
        <translation>В %1 есть нулевой байт в строке %2 (байт %3): на нём игра перестаёт читать файл, и строка, добавленная в его конец, никогда не выполнится</translation>
    </message>
    <message>
        <source>Nothing differs from the game's settings: nothing was written.</source>
        <translation>Ничто не отличается от настроек игры: ничего не записано.</translation>
    </message>
    <message>
        <source>Read the game's settings from %1: %2 lines were set on the pages and %3 went into the user script.</source>
        <translation>Настройки игры прочитаны из %1: строк, выставленных на страницах, — %2, ушедших в скрипт пользователя — %3.</translation>
    </message>
    <message>
        <source>The mod folder holds none of the game's configs: the pages show the game's own values.</source>
        <translation>В папке мода нет ни одного конфига игры: страницы показывают собственные значения игры.</translation>
    </message>
    <message>
        <source>userconfig.cfg also runs %1, a whole config saved by Vetrano: it sets every option again at each start and undoes what is changed in the game's menus.</source>
        <translation>userconfig.cfg также запускает %1 — целый конфиг, сохранённый Vetrano: он при каждом запуске заново выставляет все опции и отменяет то, что изменено в меню игры.</translation>
    </message>
    <message>
        <source>The name of the mod folder, "%1", begins with %2, which the game would take as a switch or a command: choose another mod folder</source>
        <translation>Имя папки мода, «%1», начинается с %2, а это игра приняла бы за ключ или команду: выберите другую папку мода</translation>
    </message>
    <message>
        <source>The name of the mod folder, "%1", holds %2, which the game cannot be given as a mod's name: choose another mod folder</source>
        <translation>Имя папки мода, «%1», содержит %2, а такое имя мода игре передать нельзя: выберите другую папку мода</translation>
    </message>
    <message>
        <source>The name of %1 holds a line break, which the store of the game folders cannot keep: rename the folder, then choose it again</source>
        <translation>В имени %1 есть перевод строки, а в хранилище папок игры его сохранить нельзя: переименуйте папку и выберите её снова</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which has no place in a folder or driver name; remove it</source>
        <translation>Значение «%1» содержит %2, а в имени папки или драйвера такому не место; уберите это</translation>
    </message>
    <message>
        <source>%1 was not written by Vetrano: the old file is kept as %2.</source>
        <translation>%1 записан не Vetrano: старый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>%1: only %2 was written</source>
        <translation>%1: записан только %2</translation>
    </message>
    <message>
        <source>%1 was skipped: it leads to %2, a file of the system, not a config.</source>
        <translation>%1 пропущен: он ведёт к %2 — системному файлу, а не конфигу.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is not a regular file but a folder, a device or a pipe.</source>
        <translation>%1 пропущен: это не обычный файл, а папка, устройство или канал.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a list of Steam libraries holds, so the libraries it names were not searched.</source>
        <translation>%1 пропущен: он больше %2 МиБ — намного больше, чем бывает в списке библиотек Steam, поэтому названные в нём библиотеки не просмотрены.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a game's manifest holds, so the game was looked for only in common/Half-Life.</source>
        <translation>%1 пропущен: он больше %2 МиБ — намного больше, чем бывает в манифесте игры, поэтому игра искалась только в common/Half-Life.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a liblist.gam holds, so its mod is shown by its folder's name.</source>
        <translation>%1 пропущен: он больше %2 МиБ — намного больше, чем бывает в liblist.gam, поэтому его мод показан по имени своей папки.</translation>
    </message>
    <message>
        <source>%1 names more libraries than a Steam home has: only the first %2 were searched.</source>
        <translation>%1 называет больше библиотек, чем бывает у Steam: просмотрены только первые %2.</translation>
    </message>
    <message>
        <source>%1 was not written by Vetrano: the old file is kept as %2, as no file could be made beside it.</source>
        <translation>%1 записан не Vetrano: старый файл сохранён как %2, так как рядом с ним нельзя создать файл.</translation>
    </message>
    <message>
        <source>The mod folder %1 does not exist, so the game was not started: choose the mod folder again with "Show directories"</source>
        <translation>Папки мода %1 нет, поэтому игра не запущена: снова выберите папку мода кнопкой «Папки игры»</translation>
    </message>
    <message>
        <source>The game folder %1 holds no folder %2 for "Modification": Steam may offer to install the mod, or the game may start without it.</source>
        <translation>В папке игры %1 нет папки %2 для «Модификация»: Steam может предложить установить мод, или игра запустится без него.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>CD Audio</source>
        <translation>Музыка CD</translation>
    </message>
    <message>
        <source>Sound quality</source>
        <translation>Качество звука</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>A3D support</source>
        <translation>Поддержка A3D</translation>
    </message>
    <message>
        <source>EAX support</source>
        <translation>Поддержка EAX</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Third person view</source>
        <translation>Вид от третьего лица</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>User script</source>
        <translation>Сценарий игрока</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Don't show</source>
        <translation>Не показывать</translation>
    </message>
    <message>
        <source>MMX support</source>
        <translation>Поддержка MMX</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Кровь</translation>
    </message>
    <message>
        <source>Gibs</source>
        <translation>Ошмётки</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Dithering models</source>
        <translation>Сглаживание моделей</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Reverberation</source>
        <translation>Реверберация</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Texture reflection</source>
        <translation>Отражения текстур</translation>
    </message>
    <message>
        <source>Gamma of flashes</source>
        <translation>Гамма вспышек</translation>
    </message>
    <message>
        <source>Gamma of flashes (of gunfire, for example).</source>
        <translation>Гамма впышки (например при стельбе из оружия).</translation>
    </message>
    <message>
        <source>Bitmap fonts</source>
        <translation>Растровые шрифты</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Разрешены</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Запрещены</translation>
    </message>
    <message>
        <source>Field Of View</source>
        <translation>Поле зрения</translation>
    </message>
    <message>
        <source>Model quality</source>
        <translation>Качество моделей</translation>
    </message>
    <message>
        <source>Dynamic light</source>
        <translation>Динамический свет</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>"White holes"</source>
        <translation>«Белые дыры»</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Angle of view</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Downward</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Show current FPS</source>
        <translation>Показывать FPS</translation>
    </message>
    <message>
        <source>Solid models</source>
        <translation>Твёрдые модели</translation>
    </message>
    <message>
        <source>Wounding effect</source>
        <translation>Эффект ранения</translation>
    </message>
    <message>
        <source>up/down</source>
        <translation>вверх/вниз</translation>
    </message>
    <message>
        <source>left/right</source>
        <translation>влево/вправо</translation>
    </message>
    <message>
        <source>Texture size</source>
        <translation>Размер текстур</translation>
    </message>
    <message>
        <source>Common rendering level</source>
        <translation>Общая детализация</translation>
    </message>
    <message>
        <source>Model rendering level</source>
        <translation>Детализация моделей</translation>
    </message>
    <message>
        <source>Direct3D support</source>
        <translation>Поддержка Direct3D</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Отрисовка</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Все объекты</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Только видимые</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Методы</translation>
    </message>
    <message>
        <source>Aim Fix</source>
        <translation>Исправление прицела</translation>
    </message>
    <message>
        <source>Z-buffer size</source>
        <translation>Размер Z-буфера</translation>
    </message>
    <message>
        <source>Names of players</source>
        <translation>Имена игроков</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Lower-left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Precacheing</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <source>"Defaults"</source>
        <translation>«По умолчанию»</translation>
    </message>
    <message>
        <source>Counter-Strike keys</source>
        <translation>Клавиши Counter-Strike</translation>
    </message>
    <message>
        <source>Half-Life keys</source>
        <translation>Клавиши Half-Life</translation>
    </message>
    <message>
        <source>Mouse options</source>
        <translation>Настройки мыши</translation>
    </message>
    <message>
        <source>Inverted mouse</source>
        <translation>Инверсия мыши</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Обзор мышью</translation>
    </message>
    <message>
        <source>Mouse filter</source>
        <translation>Фильтр мыши</translation>
    </message>
    <message>
        <source>Auto centerign</source>
        <translation>Автоцентровка</translation>
    </message>
    <message>
        <source>Mouse strafe</source>
        <translation>Стрейф мышью</translation>
    </message>
    <message>
        <source>Mouse in window</source>
        <translation>Мышь в окне</translation>
    </message>
    <message>
        <source>Auto aim</source>
        <translation>Автоприцел</translation>
    </message>
    <message>
        <source>Show crosshair</source>
        <translation>Прицел</translation>
    </message>
    <message>
        <source>Stick to menu</source>
        <translation>Мышь в меню</translation>
    </message>
    <message>
        <source>Forward sensitivity</source>
        <translation>Чувств. вперёд</translation>
    </message>
    <message>
        <source>Strafe sensitivity</source>
        <translation>Чувств. стрейфа</translation>
    </message>
    <message>
        <source>Aim sensitivity</source>
        <translation>Чувств. в прицеле</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Чувств. по вертикали</translation>
    </message>
    <message>
        <source>General sensitivity</source>
        <translation>Общая чувствительность</translation>
    </message>
    <message>
        <source>Dowload in game</source>
        <translation>Загрузка в игре</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Motion estimation</source>
        <translation>Оценка движения</translation>
    </message>
    <message>
        <source>Delta compression</source>
        <translation>Дельта-сжатие</translation>
    </message>
    <message>
        <source>Spectator mode</source>
        <translation>Режим зрителя</translation>
    </message>
    <message>
        <source>Bots in mp game</source>
        <translation>Боты в сетевой игре</translation>
    </message>
    <message>
        <source>Falling wounds</source>
        <translation>Урон от падения</translation>
    </message>
    <message>
        <source>Logos</source>
        <translation>Логотипы</translation>
    </message>
    <message>
        <source>Download from server</source>
        <translation>Загрузка с сервера</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Отправка на сервер</translation>
    </message>
    <message>
        <source>Logo delay</source>
        <translation>Задержка логотипа</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Трение</translation>
    </message>
    <message>
        <source>Max Clients</source>
        <translation>Макс. клиентов</translation>
    </message>
    <message>
        <source>Num of visual effects</source>
        <translation>Число эффектов</translation>
    </message>
    <message>
        <source>Gravitation</source>
        <translation>Гравитация</translation>
    </message>
    <message>
        <source>Spectator password</source>
        <translation>Пароль зрителя</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Пароль входа</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Time to connect</source>
        <translation>Время подключения</translation>
    </message>
    <message>
        <source>Auto respawn</source>
        <translation>Автовозрождение</translation>
    </message>
    <message>
        <source>Pause by clients</source>
        <translation>Пауза клиентами</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Читы</translation>
    </message>
    <message>
        <source>Steps sound</source>
        <translation>Звук шагов</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Тип игры</translation>
    </message>
    <message>
        <source>Deathmatch</source>
        <translation>Deathmatch</translation>
    </message>
    <message>
        <source>Cooperative</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Смерть</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Client IP port</source>
        <translation>Порт клиента</translation>
    </message>
    <message>
        <source>Player model</source>
        <translation>Модель игрока</translation>
    </message>
    <message>
        <source>FPS speed</source>
        <translation>Скорость FPS</translation>
    </message>
    <message>
        <source>The frame rate for playing over a modem. The highest value is 5000.
The lower it is, the slower the game.</source>
        <translation>Укажите скорость кадров для игры по Модему. Максимальное
значение 5000. Чем меньше, тем тормознее.</translation>
    </message>
    <message>
        <source>Net Graph Display</source>
        <translation>График сети</translation>
    </message>
    <message>
        <source>Pushlatency</source>
        <translation>Pushlatency</translation>
    </message>
    <message>
        <source>Data amount</source>
        <translation>Объём данных</translation>
    </message>
    <message>
        <source>Update rate</source>
        <translation>Частота обновления</translation>
    </message>
    <message>
        <source>Connection port</source>
        <translation>Порт подключения</translation>
    </message>
    <message>
        <source>Command-line params</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>3Dfx compatibility</source>
        <translation>Совместимость с 3Dfx</translation>
    </message>
    <message>
        <source>No joystick support</source>
        <translation>Без джойстика</translation>
    </message>
    <message>
        <source>RAM amount</source>
        <translation>Объём памяти</translation>
    </message>
    <message>
        <source>Enable Console</source>
        <translation>Включить консоль</translation>
    </message>
    <message>
        <source>No IPX support</source>
        <translation>Без IPX</translation>
    </message>
    <message>
        <source>Software rendering</source>
        <translation>Программная отрисовка</translation>
    </message>
    <message>
        <source>XXXL scripts</source>
        <translation>Скрипты XXXL</translation>
    </message>
    <message>
        <source>Video Mode</source>
        <translation>Видеорежим</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation>Режим разработчика</translation>
    </message>
    <message>
        <source>Save mode</source>
        <translation>Безопасный режим</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Модификация</translation>
    </message>
    <message>
        <source>No Direct Sound</source>
        <translation>Без Direct Sound</translation>
    </message>
    <message>
        <source>No Valve/Sierra logos</source>
        <translation>Без заставок Valve/Sierra</translation>
    </message>
    <message>
        <source>GL driver</source>
        <translation>Драйвер GL</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфиг</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Strafe left</source>
        <translation>Стрейф влево</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Стрейф вправо</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Присесть</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Alt. fire</source>
        <translation>Доп. огонь</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Use/Action</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезарядка</translation>
    </message>
    <message>
        <source>Flash-light</source>
        <translation>Фонарик</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Weapon slot 1</source>
        <translation>Оружие 1</translation>
    </message>
    <message>
        <source>Weapon slot 2</source>
        <translation>Оружие 2</translation>
    </message>
    <message>
        <source>Weapon slot 3</source>
        <translation>Оружие 3</translation>
    </message>
    <message>
        <source>Weapon slot 4</source>
        <translation>Оружие 4</translation>
    </message>
    <message>
        <source>Weapon slot 5</source>
        <translation>Оружие 5</translation>
    </message>
    <message>
        <source>Weapon slot 6</source>
        <translation>Оружие 6</translation>
    </message>
    <message>
        <source>Weapon slot 7</source>
        <translation>Оружие 7</translation>
    </message>
    <message>
        <source>Weapon slot 8</source>
        <translation>Оружие 8</translation>
    </message>
    <message>
        <source>Weapon slot 9</source>
        <translation>Оружие 9</translation>
    </message>
    <message>
        <source>Weapon slot 10</source>
        <translation>Оружие 10</translation>
    </message>
    <message>
        <source>Weap. 1 ammo</source>
        <translation>Патроны ор. 1</translation>
    </message>
    <message>
        <source>Weap. 2 ammo</source>
        <translation>Патроны ор. 2</translation>
    </message>
    <message>
        <source>Buy weapon</source>
        <translation>Купить оружие</translation>
    </message>
    <message>
        <source>Buy ammo</source>
        <translation>Купить патроны</translation>
    </message>
    <message>
        <source>Briefing</source>
        <translation>Брифинг</translation>
    </message>
    <message>
        <source>Night vision</source>
        <translation>Ночное видение</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Взгляд вверх</translation>
    </message>
    <message>
        <source>look down</source>
        <translation>Взгляд вниз</translation>
    </message>
    <message>
        <source>Center view</source>
        <translation>Центр обзора</translation>
    </message>
    <message>
        <source>Strafe modifier</source>
        <translation>Режим стрейфа</translation>
    </message>
    <message>
        <source>Keyboard look mod.</source>
        <translation>Обзор клавишами</translation>
    </message>
    <message>
        <source>Mouse look mod.</source>
        <translation>Обзор мышью</translation>
    </message>
    <message>
        <source>Speed/Walk</source>
        <translation>Бег/шаг</translation>
    </message>
    <message>
        <source>Last used weapon</source>
        <translation>Прошлое оружие</translation>
    </message>
    <message>
        <source>Previous weapon</source>
        <translation>Пред. оружие</translation>
    </message>
    <message>
        <source>Next weapon</source>
        <translation>След. оружие</translation>
    </message>
    <message>
        <source>Toggle console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Radio (standard)</source>
        <translation>Радио (обычное)</translation>
    </message>
    <message>
        <source>Radio (team)</source>
        <translation>Радио (команде)</translation>
    </message>
    <message>
        <source>Radio (report)</source>
        <translation>Радио (доклад)</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Выбор команды</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Say to all</source>
        <translation>Сказать всем</translation>
    </message>
    <message>
        <source>Say to team</source>
        <translation>Сказать команде</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>Быстрое сохр.</translation>
    </message>
    <message>
        <source>Quick load</source>
        <translation>Быстрая загр.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Quit to menu</source>
        <translation>Выход в меню</translation>
    </message>
    <message>
        <source>Quit to OS</source>
        <translation>Выход из игры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Drop weapon</source>
        <translation>Бросить оружие</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Билинейная</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Трилинейная</translation>
    </message>
    <message>
        <source>As the game has it</source>
        <translation>Как в игре</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Weapons and crosshair</source>
        <translation>Оружие и прицел</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Widescreen field of view</source>
        <translation>Широкоэкранный обзор</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Вертикальная синхронизация</translation>
    </message>
    <message>
        <source>Anisotropic filtering</source>
        <translation>Анизотропная фильтрация</translation>
    </message>
    <message>
        <source>Shaders</source>
        <translation>Шейдеры</translation>
    </message>
    <message>
        <source>Model shadows</source>
        <translation>Тени моделей</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Счётчик кадров</translation>
    </message>
    <message>
        <source>Frame rate above 100</source>
        <translation>Больше 100 кадров</translation>
    </message>
    <message>
        <source>Raw input</source>
        <translation>Прямой ввод</translation>
    </message>
    <message>
        <source>Keep the pointer in the window</source>
        <translation>Держать указатель в окне</translation>
    </message>
    <message>
        <source>Custom acceleration</source>
        <translation>Своё ускорение</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Поток данных</translation>
    </message>
    <message>
        <source>Updates from the server</source>
        <translation>Обновлений от сервера</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Интерполяция</translation>
    </message>
    <message>
        <source>Fast weapon switch</source>
        <translation>Быстрая смена оружия</translation>
    </message>
    <message>
        <source>Counter-Strike:</source>
        <translation>Counter-Strike:</translation>
    </message>
    <message>
        <source>Crosshair colour</source>
        <translation>Цвет прицела</translation>
    </message>
    <message>
        <source>Crosshair size</source>
        <translation>Размер прицела</translation>
    </message>
    <message>
        <source>Translucent crosshair</source>
        <translation>Прозрачный прицел</translation>
    </message>
    <message>
        <source>Dynamic crosshair</source>
        <translation>Динамический прицел</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>small</source>
        <translation>малый</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>large</source>
        <translation>большой</translation>
    </message>
    <message>
        <source>On a wide screen the view grows wider instead of being cut at the top and the bottom.
Some mods draw wrongly with it.</source>
        <translation>На широком экране обзор становится шире, а не обрезается сверху и снизу.
Некоторые моды с ним рисуют неправильно.</translation>
    </message>
    <message>
        <source>Waits for the screen's refresh, so that the picture does not tear.
It also caps the frame rate at 100 unless "Frame rate above 100" is on.</source>
        <translation>Ждёт обновления экрана, чтобы картинка не рвалась.
Кроме того, ограничивает частоту 100 кадрами, если не включено «Больше 100 кадров».</translation>
    </message>
    <message>
        <source>Keeps textures sharp when seen at a slant: 1 is off, 16 (the game's own choice) the sharpest.</source>
        <translation>Сохраняет текстуры чёткими под углом: 1 — выключено, 16 (выбор самой игры) — самые чёткие.</translation>
    </message>
    <message>
        <source>The renderer's shader path. A server may forbid it.</source>
        <translation>Отрисовка шейдерами. Сервер может её запретить.</translation>
    </message>
    <message>
        <source>Simple shadows under players and models, back since the 2023 update.
Older builds crashed with them.</source>
        <translation>Простые тени под игроками и моделями, вернувшиеся с обновлением 2023 года.
Старые версии с ними падали.</translation>
    </message>
    <message>
        <source>Shows the frame rate in a corner of the screen.</source>
        <translation>Показывает частоту кадров в углу экрана.</translation>
    </message>
    <message>
        <source>The game caps the frame rate at 100. A cap above 100 in "FPS speed" (on the "Server / Network" page) needs this on.</source>
        <translation>Игра ограничивает частоту 100 кадрами. Предел выше 100 в «Скорость FPS» (на странице «Сервер / Сеть») действует, только когда это включено.</translation>
    </message>
    <message>
        <source>Reads the mouse directly, without the desktop's pointer speed and acceleration.</source>
        <translation>Читает мышь напрямую, без скорости и ускорения указателя рабочего стола.</translation>
    </message>
    <message>
        <source>Keeps the pointer inside the game's window. Today's game has this in place of "Mouse in window".</source>
        <translation>Не выпускает указатель из окна игры. В сегодняшней игре это вместо «Мышь в окне».</translation>
    </message>
    <message>
        <source>The game's own mouse acceleration: on, a quick movement turns further than a slow one, by the scale below.</source>
        <translation>Собственное ускорение мыши в игре: если включено, быстрое движение поворачивает дальше медленного, с силой, указанной ниже.</translation>
    </message>
    <message>
        <source>How strongly the custom acceleration acts.</source>
        <translation>Насколько сильно действует своё ускорение.</translation>
    </message>
    <message>
        <source>The most data a second the server sends you, in bytes; 100000 is usual today.
The game takes this, not "Data amount", which sets a name today's game lacks.</source>
        <translation>Сколько байт в секунду сервер вам присылает, не больше; сегодня обычно 100000.
Игра берёт это значение, а не «Объём данных», которое задаёт имя, отсутствующее в сегодняшней игре.</translation>
    </message>
    <message>
        <source>How many updates a second you ask of the server; servers send 102 at most.</source>
        <translation>Сколько обновлений в секунду вы просите у сервера; серверы присылают не больше 102.</translation>
    </message>
    <message>
        <source>How far back in seconds the other players are shown, to smooth their movement; 0.01 is usual today.</source>
        <translation>На сколько секунд назад показаны другие игроки, чтобы их движение было плавным; сегодня обычно 0.01.</translation>
    </message>
    <message>
        <source>A weapon key takes the weapon at once, without a click to confirm it.</source>
        <translation>Клавиша оружия берёт его сразу, без подтверждающего щелчка.</translation>
    </message>
    <message>
        <source>Red, green and blue, 0 to 255 each, with blanks between: 50 250 50 is green.
Counter-Strike only.</source>
        <translation>Красный, зелёный и синий, каждый от 0 до 255, через пробел: 50 250 50 — зелёный.
Только для Counter-Strike.</translation>
    </message>
    <message>
        <source>"auto" follows the screen's resolution.
Counter-Strike only.</source>
        <translation>«авто» следует разрешению экрана.
Только для Counter-Strike.</translation>
    </message>
    <message>
        <source>Draws the crosshair see-through.
Counter-Strike only.</source>
        <translation>Рисует прицел полупрозрачным.
Только для Counter-Strike.</translation>
    </message>
    <message>
        <source>The crosshair opens up while you move and shoot.
Counter-Strike only.</source>
        <translation>Прицел расходится, пока вы движетесь и стреляете.
Только для Counter-Strike.</translation>
    </message>
    <message>
        <source>The game's width in pixels when it starts (-w). Full screen or a window is the choice of "Video Mode" on the "Command-line / Game execution" page.</source>
        <translation>Ширина игры в точках при запуске (-w). Полный экран или окно выбирается в «Видеорежим» на странице «Командная строка / Запуск игры».</translation>
    </message>
    <message>
        <source>The game's height in pixels when it starts (-h).</source>
        <translation>Высота игры в точках при запуске (-h).</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vetrano</source>
        <translation>Vetrano</translation>
    </message>
    <message>
        <source>Vetrano v2.1 Final eX
Programming: the Vetrano developers
Design: the Vetrano developers</source>
        <translation>Vetrano v2.1 Final eX
Программирование: разработчики Vetrano
Дизайн: разработчики Vetrano</translation>
    </message>
    <message>
        <source>This software powered by Corvane</source>
        <translation>Программа сделана при поддержке Corvane</translation>
    </message>
    <message>
        <source> - all about console commands</source>
        <translation> — всё о консольных командах</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфиг</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Make config</source>
        <translation>Создать конфиг</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Показать конфиг</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Сохранить конфиг</translation>
    </message>
    <message>
        <source>Program preferences</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Show directories</source>
        <translation>Папки игры</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;&amp;nbsp;%2 button enables you to save program preferences in separate file which may be easily transported to other computers for editing and following config generation.&lt;br&gt;%3 button is to load previously saved program preferences. Loading may also be done by double click on file (preferences files %4 are automatically associated with this application).&lt;br&gt;%5 button brings the dialog for user to define path with executable (hl.exe not cstrike.exe) and with modification you want to adjust (a folder inside it, such as valve or cstrike). In choosen folder will be stored config files and others.</source>
        <translation>%1:&lt;br&gt;&amp;nbsp;Кнопка %2 сохраняет настройки программы в отдельный файл, который легко перенести на другой компьютер, чтобы там поправить настройки и создать конфиг.&lt;br&gt;Кнопка %3 загружает сохранённые ранее настройки. Загрузить их можно и двойным щелчком по файлу (файлы настроек %4 открываются этой программой).&lt;br&gt;Кнопка %5 открывает окно, где задаются папка игры (с hl.exe, а не cstrike.exe) и папка мода, который вы настраиваете (папка внутри неё, например valve или cstrike). В выбранную папку сохраняются конфиги и прочие файлы.</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;%2 button generates config file on the basis of choosen options. If you made your script program will ask you to add script into config.&lt;br&gt;%3 button shows windows with compiled config code (just to see how it looks).&lt;br&gt;%4 button shows dialog where one can change config file name and path.</source>
        <translation>%1:&lt;br&gt;Кнопка %2 составляет конфиг по выбранным настройкам. Если вы написали свой сценарий, программа спросит, добавить ли его в конфиг.&lt;br&gt;Кнопка %3 показывает окно с готовым текстом конфига (просто посмотреть, как он выглядит).&lt;br&gt;Кнопка %4 открывает окно, где можно выбрать имя и папку файла конфига.</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;File types %2, %3, %4. %2 - program preferences files, %3 - ready-made commands files, %4 - ready-made scripts files are automatically associated with program on every start. In the folder with program file my_binds.txt can be found - it contents names of keyboard buttons. You are free to add/change it.</source>
        <translation>%1:&lt;br&gt;Типы файлов %2, %3, %4: %2 — файлы настроек программы, %3 — файлы готовых действий, %4 — файлы готовых скриптов; при каждом запуске они связываются с программой. В папке программы лежит файл my_binds.txt с названиями клавиш — его можно дополнять и менять.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Make runME.bat / Run Game</source>
        <translation>Создать runME.bat / Запустить игру</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Папки %1 нет</translation>
    </message>
    <message>
        <source>%1 does not exist.
Do you want to create it?</source>
        <translation>%1 не существует.
Создать?</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Authors (nick)name:</source>
        <translation>Имя (ник) автора:</translation>
    </message>
    <message>
        <source>The name of the person who put together the actions in
this file (probably you?).</source>
        <translation>Здесь следует ввести имя человека, собравшего данные команды в
этом файле (наверное это вы сами?).</translation>
    </message>
    <message>
        <source>File Version:</source>
        <translation>Версия файла:</translation>
    </message>
    <message>
        <source>The version of this ready-made actions file. It matters mostly
when the file is improved or changed later: it tells versions
apart, for example when such files are downloaded.</source>
        <translation>Здесь указывается версия файла Готовых действий. В большинстве
случаев это необходимо при появлении доработок/изменений в файле.
Таким образом появляется возможность ориентировки, к примеру,
при загрузки данных файлов из сети.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>The date the ready-made actions were made or last changed.</source>
        <translation>Здесь указывается дата создания/изменения набора Готовых действий.</translation>
    </message>
    <message>
        <source>Action Description:</source>
        <translation>Описание действия:</translation>
    </message>
    <message>
        <source>The descriptions of the actions.</source>
        <translation>Здесь перечислены пояснения к действиям.</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>The actions themselves.</source>
        <translation>Здесь перечислены сами действия.</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Добавить действие</translation>
    </message>
    <message>
        <source>Change action</source>
        <translation>Изменить действие</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Удалить действие</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Ready-made scripts</source>
        <translation>Готовые скрипты</translation>
    </message>
    <message>
        <source>The titles of the ready-made scripts in the library
you opened.</source>
        <translation>Список названий готовых скриптов, находящихся в открытой вами
библиотеке.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>The text of the ready-made script you chose.</source>
        <translation>Сам текст выбранного вами Готового скрипта.</translation>
    </message>
    <message>
        <source>Add script</source>
        <translation>Добавить скрипт</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Удалить скрипт</translation>
    </message>
    <message>
        <source>Not specified!</source>
        <translation>Не указана!</translation>
    </message>
    <message>
        <source>Half-Life folder (hl_linux / hl.exe):</source>
        <translation>Папка Half-Life (hl_linux / hl.exe):</translation>
    </message>
    <message>
        <source>Mod folder (models, maps, etc.):</source>
        <translation>Папка мода (модели, карты и т. д.):</translation>
    </message>
    <message>
        <source>Show path</source>
        <translation>Показать путь</translation>
    </message>
    <message>
        <source>Found on this computer:</source>
        <translation>Найдено на этом компьютере:</translation>
    </message>
    <message>
        <source>Half-Life path</source>
        <translation>Путь к Half-Life</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Type or paste a folder, then press Enter</source>
        <translation>Введите или вставьте папку и нажмите Enter</translation>
    </message>
    <message>
        <source>Apply path</source>
        <translation>Применить путь</translation>
    </message>
    <message>
        <source>Unable to store the value %1</source>
        <translation>Не удаётся сохранить значение %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Do you want to add scripts to config?</source>
        <translation>Добавить скрипты в конфиг?</translation>
    </message>
    <message>
        <source>The game could not be started: %1 was not found or may not be run</source>
        <translation>Не удалось запустить игру: %1 не найден или не может быть запущен</translation>
    </message>
    <message>
        <source>The file %1 does not exist, so nothing was loaded</source>
        <translation>Файла %1 нет, поэтому ничего не загружено</translation>
    </message>
    <message>
        <source>Vetrano command files|*.hlc</source>
        <translation>Файлы действий Vetrano|*.hlc</translation>
    </message>
    <message>
        <source>Vetrano script files|*.vtrc</source>
        <translation>Файлы скриптов Vetrano|*.vtrc</translation>
    </message>
    <message>
        <source>CFG files|*.cfg</source>
        <translation>Файлы CFG|*.cfg</translation>
    </message>
    <message>
        <source>Vetrano settings files|*.vtr</source>
        <translation>Файлы настроек Vetrano|*.vtr</translation>
    </message>
    <message>
        <source>Vetrano settings files|*.vtr|Game config files|*.cfg</source>
        <translation>Файлы настроек Vetrano|*.vtr|Конфиги игры|*.cfg</translation>
    </message>
    <message>
        <source>Vetrano v2.1 Final eX ::: English Extended:::</source>
        <translation>Vetrano v2.1 Final eX ::: Русская версия :::</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Keyboard / Mouse</source>
        <translation>Клавиатура / Мышь</translation>
    </message>
    <message>
        <source>Server / Network</source>
        <translation>Сервер / Сеть</translation>
    </message>
    <message>
        <source>Scripts / Aliases</source>
        <translation>Скрипты / Алиасы</translation>
    </message>
    <message>
        <source>Ready-made aliases / scripts editor</source>
        <translation>Редактор готовых алиасов / скриптов</translation>
    </message>
    <message>
        <source>Command-line / Game execution</source>
        <translation>Командная строка / Запуск игры</translation>
    </message>
    <message>
        <source>The file types could not be registered with the desktop: %1</source>
        <translation>Не удалось связать типы файлов с рабочим столом: %1</translation>
    </message>
    <message>
        <source>Cannot open file my_binds.txt: it was looked for as %1</source>
        <translation>Не удаётся открыть файл my_binds.txt: он искался как %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>No picture.</source>
        <translation>Нет рисунка.</translation>
    </message>
    <message>
        <source>%1 is not a valid bitmap</source>
        <translation>%1 — не рисунок BMP</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Click to see the picture
that comes with the model.</source>
        <translation>Нажмите, чтобы увидеть прилагающийся к модели "пояснительный"
рисунок.</translation>
    </message>
    <message>
        <source>No description</source>
        <translation>Нет описания</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Script name not specified</source>
        <translation>Не указано название скрипта</translation>
    </message>
    <message>
        <source>The title cannot be stored: %1.</source>
        <translation>Название не сохранить: %1.</translation>
    </message>
    <message>
        <source>This edit of the user script</source>
        <translation>Этот ввод в сценарий игрока</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>Error during file save</source>
        <translation>Ошибка при сохранении файла</translation>
    </message>
    <message>
        <source>Bind / Alias</source>
        <translation>Bind / Alias</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>Action to bind:</source>
        <translation>Действие для bind:</translation>
    </message>
    <message>
        <source>Add to list +</source>
        <translation>В список +</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Action to alias - SCRIPT LINE:</source>
        <translation>Действие для alias — СТРОКА СКРИПТА:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Скрипт:</translation>
    </message>
    <message>
        <source>Load defaults</source>
        <translation>Загрузить родные</translation>
    </message>
    <message>
        <source>Loads the program's own library of ready-made scripts from scripts.vtrc
(in the program's folder).</source>
        <translation>Загружает родную библиотеку Готовых скриптов из файла scripts.vtrc 
(находится в папке с программой).</translation>
    </message>
    <message>
        <source>Ready-made actions</source>
        <translation>Готовые действия</translation>
    </message>
    <message>
        <source>Add to 'script line'</source>
        <translation>В «строку скрипта»</translation>
    </message>
    <message>
        <source>Loads the program's own library of ready-made actions from commands.hlc
(in the program's folder).
It describes some of the main Half-Life commands.</source>
        <translation>Загружает родную библиотеку Готовых действий из файла commands.hlc
(находится в папке с программой).
В нем описаны некоторые основные команды Half-Life.</translation>
    </message>
    <message>
        <source>This is script list:</source>
        <translation>Это список скрипта:</translation>
    </message>
    <message>
        <source>This is the script you can add to your config.
(You will be asked whether to add it when the config is made,
on the "Command-line / Game execution" page.)</source>
        <translation>А это тот самый скрипт, который вы можете добавить в ваш конфиг.
(Вас спросят нужно ли добавлять этот скрипт при создании конфига -
на вкладке Командная строка / Запуск игры)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Marks:</source>
        <translation>Пометки:</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>пояснение</translation>
    </message>
    <message>
        <source>replaced at start</source>
        <translation>заменяется при запуске</translation>
    </message>
    <message>
        <source>only on a server you host</source>
        <translation>только для своего сервера</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>без действия</translation>
    </message>
    <message>
        <source>does not work as written</source>
        <translation>работает не так, как написано</translation>
    </message>
    <message>
        <source>Previous finding (Shift+F3)</source>
        <translation>Предыдущая пометка (Shift+F3)</translation>
    </message>
    <message>
        <source>Next finding (F3)</source>
        <translation>Следующая пометка (F3)</translation>
    </message>
    <message>
        <source>View config</source>
        <translation>Просмотр конфига</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Imported %1: %2 line was set on the pages and %3 went into the user script.</source>
        <translation>Импортирован %1. Строк, выставленных на страницах: %2, попавших в сценарий игрока: %3.</translation>
    </message>
    <message>
        <source>Imported %1: %2 lines were set on the pages and %3 went into the user script.</source>
        <translation>Импортирован %1. Строк, выставленных на страницах: %2, попавших в сценарий игрока: %3.</translation>
    </message>
    <message>
        <source>You can easily create the lists of ready-made actions. The list will be kept in file that could be used further for ready-made scripts creation. You also have an opportunity to edit already available files. The usage of files with ready-made actions considerably simplifies work on ready-made scripts creation. It is possible to begin from 'native' library of Ready-made actions (file is in the folder with program).</source>
        <translation>Здесь легко составить свои списки готовых действий. Список сохраняется в файл, из которого потом удобно собирать готовые скрипты. Можно и править уже готовые файлы. Файлы готовых действий сильно упрощают работу над скриптами. Начать можно с «родной» библиотеки готовых действий (файл лежит в папке программы).</translation>
    </message>
    <message>
        <source>In most cases you may use not only ready-made actions, but also ready-made scripts. When opened scripts library (it saved in separate file) is free for changes. E.g. You may add/delete new scripts. You may share library file with your friends or publish it on Web to make it usable for all the world. 
 You are free to start making your's scripts libraries with help of supplied one (in program folder).</source>
        <translation>Чаще всего пригодятся не только готовые действия, но и готовые скрипты. Открытую библиотеку скриптов (она хранится в отдельном файле) можно свободно менять: добавлять и удалять скрипты. Файлом библиотеки можно поделиться с друзьями или выложить его в сеть для всех. 
 Свои библиотеки скриптов удобно начинать с прилагаемой (в папке программы).</translation>
    </message>
    <message>
        <source>Characters that the game's console would take as the end of a command were left out of the config, and over-long texts were cut to what the console takes, for: %1.</source>
        <translation>Символы, которые консоль игры приняла бы за конец команды, убраны из конфига, а слишком длинные тексты урезаны до того, что консоль принимает, в полях: %1.</translation>
    </message>
    <message>
        <source>Characters that the game's console would take as the end of a command were left out of the config, for: %1.</source>
        <translation>Символы, которые консоль игры приняла бы за конец команды, убраны из конфига, в полях: %1.</translation>
    </message>
    <message>
        <source>The game folder is not set: set it with "Show directories" first</source>
        <translation>Папка игры не задана: сначала задайте её кнопкой «Папки игры»</translation>
    </message>
    <message>
        <source>description</source>
        <translation>описание</translation>
    </message>
    <message>
        <source>command</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Command #:</source>
        <translation>Команд:</translation>
    </message>
    <message>
        <source>All ready-made scripts come from the players of twhl.info, the Whole Half-Life community</source>
        <translation>Все готовые скрипты — от игроков twhl.info, сообщества Whole Half-Life</translation>
    </message>
    <message>
        <source>%1 changes to the game, written to vetrano.cfg, which userconfig.cfg runs last:</source>
        <translation>Изменений в игре: %1. Они будут записаны в vetrano.cfg, который userconfig.cfg запускает последним:</translation>
    </message>
    <message>
        <source>1 change to the game, written to vetrano.cfg, which userconfig.cfg runs last:</source>
        <translation>Одно изменение в игре. Оно будет записано в vetrano.cfg, который userconfig.cfg запускает последним:</translation>
    </message>
    <message>
        <source>Apply to game</source>
        <translation>Применить в игре</translation>
    </message>
    <message>
        <source>Read game settings</source>
        <translation>Прочитать настройки игры</translation>
    </message>
    <message>
        <source>Read your game's current settings into the pages?</source>
        <translation>Прочитать текущие настройки вашей игры на страницы?</translation>
    </message>
    <message>
        <source>Take its line out of userconfig.cfg?</source>
        <translation>Убрать его строку из userconfig.cfg?</translation>
    </message>
    <message>
        <source>Today's game</source>
        <translation>Игра сегодня</translation>
    </message>
    <message>
        <source>Today's usual values</source>
        <translation>Обычные сегодня значения</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the crosshair's colour</source>
        <translation>Выбрать цвет прицела</translation>
    </message>
    <message>
        <source>Fills 100000, 102 and 0.01, and puts 105 into "Update rate" on the "Server / Network" page.</source>
        <translation>Ставит 100000, 102 и 0.01, а в «Частота обновления» на странице «Сервер / Сеть» — 105.</translation>
    </message>
    <message>
        <source>The game saves these settings in its own config.cfg and sets them again at every start, after autoexec.cfg: they hold when "Apply to game" puts them into the game, or when userconfig.cfg runs the config. "As the game has it" leaves a setting to the game and writes nothing.</source>
        <translation>Игра хранит эти настройки в своём config.cfg и при каждом запуске ставит их заново, после autoexec.cfg: они действуют, когда их передаёт в игру «Применить в игре» или когда конфиг запускается из userconfig.cfg. «Как в игре» оставляет настройку игре и ничего не пишет.</translation>
    </message>
    <message>
        <source>%1 was handed to the desktop to open.</source>
        <translation>%1 передан рабочему столу для открытия.</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Где искали:</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Ищем игру…</translation>
    </message>
    <message>
        <source>Nothing found in the Steam folders of %1.</source>
        <translation>В папках Steam пользователя %1 ничего не найдено.</translation>
    </message>
    <message>
        <source>Now choose the Half-Life folder and press "Apply path".</source>
        <translation>Теперь выберите папку Half-Life и нажмите «Применить путь».</translation>
    </message>
    <message>
        <source>Now choose the mod folder and press "Apply path".</source>
        <translation>Теперь выберите папку мода и нажмите «Применить путь».</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Запущено: %1</translation>
    </message>
    <message>
        <source>Steam was not found, so the game was started with its own hl.sh in %1: %2. Steam should be running, or the game stops at once.</source>
        <translation>Steam не найден, поэтому игра запущена своим hl.sh в %1: %2. Steam должен быть запущен, иначе игра сразу закроется.</translation>
    </message>
    <message>
        <source>The mod folder cannot be the Half-Life folder itself: the configs belong in a mod folder inside it, such as valve or cstrike</source>
        <translation>Папка мода не может быть самой папкой Half-Life: конфиги хранятся в папке мода внутри неё, например valve или cstrike</translation>
    </message>
    <message>
        <source>This folder does not look like a Half-Life folder (it holds no hl_linux, hl.sh, hl.exe or valve folder); use it anyway?</source>
        <translation>Эта папка не похожа на папку Half-Life (в ней нет hl_linux, hl.sh, hl.exe или папки valve); всё равно использовать её?</translation>
    </message>
    <message>
        <source>This folder does not look like a mod folder (it holds no liblist.gam); use it anyway?</source>
        <translation>Эта папка не похожа на папку мода (в ней нет liblist.gam); всё равно использовать её?</translation>
    </message>
    <message>
        <source>This folder does not look like a mod folder of %1 (it does not lie in it); use it anyway?</source>
        <translation>Эта папка не похожа на папку мода из %1 (она лежит не в ней); всё равно использовать её?</translation>
    </message>
</context>
</TS>