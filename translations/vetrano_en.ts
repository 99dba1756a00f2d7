<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Check</name>
    <message>
        <source>An odd number of double quotes: the last one runs to the end of the line and takes in whatever follows, a ; included.</source>
        <translation>An odd number of double quotes: the last one runs to the end of the line and takes in whatever follows, a ; included.</translation>
    </message>
    <message>
        <source>More than one word after the key, without quotes: the game prints how to use bind and binds nothing. Put the command in double quotes.</source>
        <translation>More than one word after the key, without quotes: the game prints how to use bind and binds nothing. Put the command in double quotes.</translation>
    </message>
    <message>
        <source>The game sends lower-case letters only, so "%1" never fires: write "%2".</source>
        <translation>The game sends lower-case letters only, so "%1" never fires: write "%2".</translation>
    </message>
    <message>
        <source>The game knows no key "%1": it binds nothing.</source>
        <translation>The game knows no key "%1": it binds nothing.</translation>
    </message>
    <message>
        <source>the user script's bind on line %1</source>
        <translation>the user script's bind on line %1</translation>
    </message>
    <message>
        <source>"%1" on line %2</source>
        <translation>"%1" on line %2</translation>
    </message>
    <message>
        <source>this bind</source>
        <translation>this bind</translation>
    </message>
    <message>
        <source>The key "%1" is bound again later: %2 wins, and %3 never fires.</source>
        <translation>The key "%1" is bound again later: %2 wins, and %3 never fires.</translation>
    </message>
    <message>
        <source>%1 line does nothing in today's game</source>
        <translation>%1 line does nothing in today's game</translation>
    </message>
    <message>
        <source>%1 lines do nothing in today's game</source>
        <translation>%1 lines do nothing in today's game</translation>
    </message>
    <message>
        <source>%1 does nothing in today's game</source>
        <translation>%1 does nothing in today's game</translation>
    </message>
    <message>
        <source>%1 do nothing in today's game</source>
        <translation>%1 do nothing in today's game</translation>
    </message>
    <message>
        <source>%1 line is replaced at start</source>
        <translation>%1 line is replaced at start</translation>
    </message>
    <message>
        <source>%1 lines are replaced at start</source>
        <translation>%1 lines are replaced at start</translation>
    </message>
    <message>
        <source>%1 is replaced at start</source>
        <translation>%1 is replaced at start</translation>
    </message>
    <message>
        <source>%1 are replaced at start</source>
        <translation>%1 are replaced at start</translation>
    </message>
    <message>
        <source>%1 line matters only on a server you host</source>
        <translation>%1 line matters only on a server you host</translation>
    </message>
    <message>
        <source>%1 lines matter only on a server you host</source>
        <translation>%1 lines matter only on a server you host</translation>
    </message>
    <message>
        <source>%1 matters only on a server you host</source>
        <translation>%1 matters only on a server you host</translation>
    </message>
    <message>
        <source>%1 matter only on a server you host</source>
        <translation>%1 matter only on a server you host</translation>
    </message>
    <message>
        <source>%1 line has a value the game clamps or reads otherwise</source>
        <translation>%1 line has a value the game clamps or reads otherwise</translation>
    </message>
    <message>
        <source>%1 lines have a value the game clamps or reads otherwise</source>
        <translation>%1 lines have a value the game clamps or reads otherwise</translation>
    </message>
    <message>
        <source>%1 has a value the game clamps or reads otherwise</source>
        <translation>%1 has a value the game clamps or reads otherwise</translation>
    </message>
    <message>
        <source>%1 have a value the game clamps or reads otherwise</source>
        <translation>%1 have a value the game clamps or reads otherwise</translation>
    </message>
    <message>
        <source>%1 line would be split or cut by the console</source>
        <translation>%1 line would be split or cut by the console</translation>
    </message>
    <message>
        <source>%1 lines would be split or cut by the console</source>
        <translation>%1 lines would be split or cut by the console</translation>
    </message>
    <message>
        <source>%1 would be split or cut by the console</source>
        <translation>%1 would be split or cut by the console</translation>
    </message>
    <message>
        <source>%1 key is bound twice</source>
        <translation>%1 key is bound twice</translation>
    </message>
    <message>
        <source>%1 keys are bound twice</source>
        <translation>%1 keys are bound twice</translation>
    </message>
    <message>
        <source>%1 key never fires</source>
        <translation>%1 key never fires</translation>
    </message>
    <message>
        <source>%1 keys never fire</source>
        <translation>%1 keys never fire</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Nothing to report: every line works in today's game</source>
        <translation>Nothing to report: every line works in today's game</translation>
    </message>
    <message>
        <source>; %1 more has a note</source>
        <translation>; %1 more has a note</translation>
    </message>
    <message>
        <source>; %1 more have a note</source>
        <translation>; %1 more have a note</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds.</source>
        <translation>Not stored in config.cfg, so the value here holds.</translation>
    </message>
    <message>
        <source>Run from userconfig.cfg it also wipes the binds made in the game's own key menu.</source>
        <translation>Run from userconfig.cfg it also wipes the binds made in the game's own key menu.</translation>
    </message>
    <message>
        <source>Direct3D was removed from the game: the line is ignored.</source>
        <translation>Direct3D was removed from the game: the line is ignored.</translation>
    </message>
    <message>
        <source>Exists only in Team Fortress Classic.</source>
        <translation>Exists only in Team Fortress Classic.</translation>
    </message>
    <message>
        <source>Prints the time of each frame's parts, not a frame counter: the counter is cl_showfps 1.</source>
        <translation>Prints the time of each frame's parts, not a frame counter: the counter is cl_showfps 1.</translation>
    </message>
    <message>
        <source>Replaced by the server's sv_zmax on every map.</source>
        <translation>Replaced by the server's sv_zmax on every map.</translation>
    </message>
    <message>
        <source>Follows maxplayers: the game sets it itself.</source>
        <translation>Follows maxplayers: the game sets it itself.</translation>
    </message>
    <message>
        <source>Stock Half-Life has no co-op rules: it falls back to the single-player rules.</source>
        <translation>Stock Half-Life has no co-op rules: it falls back to the single-player rules.</translation>
    </message>
    <message>
        <source>0 hides the weapon in the player's hands.</source>
        <translation>0 hides the weapon in the player's hands.</translation>
    </message>
    <message>
        <source>1 turns delta compression off.</source>
        <translation>1 turns delta compression off.</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds; Counter-Strike locks it.</source>
        <translation>Not stored in config.cfg, so the value here holds; Counter-Strike locks it.</translation>
    </message>
    <message>
        <source>The password sent when joining any server; a server you host takes sv_password.</source>
        <translation>The password sent when joining any server; a server you host takes sv_password.</translation>
    </message>
    <message>
        <source>The game turns mouse look on itself at every start: it cannot be turned off from a config.</source>
        <translation>The game turns mouse look on itself at every start: it cannot be turned off from a config.</translation>
    </message>
    <message>
        <source>Saves at once if a single-player game runs; at start nothing happens.</source>
        <translation>Saves at once if a single-player game runs; at start nothing happens.</translation>
    </message>
    <message>
        <source>The game keeps gamma within 1.8 to 3.0: a value outside ends at the nearer end.</source>
        <translation>The game keeps gamma within 1.8 to 3.0: a value outside ends at the nearer end.</translation>
    </message>
    <message>
        <source>Above 2 is cut to 2 in multiplayer: 2 is the maximum.</source>
        <translation>Above 2 is cut to 2 in multiplayer: 2 is the maximum.</translation>
    </message>
    <message>
        <source>Below 256 is forced back to 256 in multiplayer.</source>
        <translation>Below 256 is forced back to 256 in multiplayer.</translation>
    </message>
    <message>
        <source>Opens the equipment menu, not ammunition.</source>
        <translation>Opens the equipment menu, not ammunition.</translation>
    </message>
    <message>
        <source>works</source>
        <translation>works</translation>
    </message>
    <message>
        <source>saved by the game</source>
        <translation>saved by the game</translation>
    </message>
    <message>
        <source>forced by the game</source>
        <translation>forced by the game</translation>
    </message>
    <message>
        <source>server only</source>
        <translation>server only</translation>
    </message>
    <message>
        <source>server code only</source>
        <translation>server code only</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>no effect</translation>
    </message>
    <message>
        <source>unknown today</source>
        <translation>unknown today</translation>
    </message>
    <message>
        <source>clamped or read otherwise</source>
        <translation>clamped or read otherwise</translation>
    </message>
    <message>
        <source>key bound twice</source>
        <translation>key bound twice</translation>
    </message>
    <message>
        <source>key never fires</source>
        <translation>key never fires</translation>
    </message>
    <message>
        <source>split by the console</source>
        <translation>split by the console</translation>
    </message>
    <message>
        <source>Any ESCAPE bind is replaced by cancelselect.</source>
        <translation>Any ESCAPE bind is replaced by cancelselect.</translation>
    </message>
    <message>
        <source>The game binds ` and ~ to the console after config.cfg anyway.</source>
        <translation>The game binds ` and ~ to the console after config.cfg anyway.</translation>
    </message>
    <message>
        <source>Safe mode also turns off sound and the mouse: it is not for play.</source>
        <translation>Safe mode also turns off sound and the mouse: it is not for play.</translation>
    </message>
    <message>
        <source>The engine's name for it is -window: the game is started with -window, and runME.bat keeps -win.</source>
        <translation>The engine's name for it is -window: the game is started with -window, and runME.bat keeps -win.</translation>
    </message>
    <message>
        <source>The engine's name for it is -novid: the game is started with -novid, and runME.bat keeps -nointro.</source>
        <translation>The engine's name for it is -novid: the game is started with -novid, and runME.bat keeps -nointro.</translation>
    </message>
    <message>
        <source>Below the 40960 KB the Linux game takes without it: %1 lowers the game's memory. Leave it off, or give 131072.</source>
        <translation>Below the 40960 KB the Linux game takes without it: %1 lowers the game's memory. Leave it off, or give 131072.</translation>
    </message>
    <message>
        <source>The game takes at most 131072 KB (128 MiB): a larger value is cut to it.</source>
        <translation>The game takes at most 131072 KB (128 MiB): a larger value is cut to it.</translation>
    </message>
    <message>
        <source>Servers send 102 updates a second at most: a higher value is cut to the server's.</source>
        <translation>Servers send 102 updates a second at most: a higher value is cut to the server's.</translation>
    </message>
    <message>
        <source>Prints the value: a name alone sets nothing.</source>
        <translation>Prints the value: a name alone sets nothing.</translation>
    </message>
    <message>
        <source>Set again by script line %1: the value there wins.</source>
        <translation>Set again by script line %1: the value there wins.</translation>
    </message>
    <message>
        <source>Sets %1 again, after line %2: this value wins.</source>
        <translation>Sets %1 again, after line %2: this value wins.</translation>
    </message>
    <message>
        <source>Runs this config again from within itself: a loop.</source>
        <translation>Runs this config again from within itself: a loop.</translation>
    </message>
    <message>
        <source>valve.rc runs autoexec.cfg, so this runs the config again from within itself: a loop.</source>
        <translation>valve.rc runs autoexec.cfg, so this runs the config again from within itself: a loop.</translation>
    </message>
    <message>
        <source>userconfig.cfg runs this config, so this runs it again from within itself: a loop.</source>
        <translation>userconfig.cfg runs this config, so this runs it again from within itself: a loop.</translation>
    </message>
    <message>
        <source>config.cfg ends with exec userconfig.cfg, which runs this config: a loop.</source>
        <translation>config.cfg ends with exec userconfig.cfg, which runs this config: a loop.</translation>
    </message>
    <message>
        <source>%1 line is set again later</source>
        <translation>%1 line is set again later</translation>
    </message>
    <message>
        <source>%1 lines are set again later</source>
        <translation>%1 lines are set again later</translation>
    </message>
    <message>
        <source>%1 is set again later</source>
        <translation>%1 is set again later</translation>
    </message>
    <message>
        <source>%1 are set again later</source>
        <translation>%1 are set again later</translation>
    </message>
    <message>
        <source>%1 exec runs the config again</source>
        <translation>%1 exec runs the config again</translation>
    </message>
    <message>
        <source>%1 execs run the config again</source>
        <translation>%1 execs run the config again</translation>
    </message>
    <message>
        <source>config.cfg sets it again at start, after this config: the value here loses unless the config runs from userconfig.cfg.</source>
        <translation>config.cfg sets it again at start, after this config: the value here loses unless the config runs from userconfig.cfg.</translation>
    </message>
    <message>
        <source>The game ignores the line.</source>
        <translation>The game ignores the line.</translation>
    </message>
    <message>
        <source>It does not exist until a map is loaded, so it is dropped at start. It belongs in listenserver.cfg in the mod folder, which a server you host runs on every map.</source>
        <translation>It does not exist until a map is loaded, so it is dropped at start. It belongs in listenserver.cfg in the mod folder, which a server you host runs on every map.</translation>
    </message>
    <message>
        <source>It changes nothing on a server you join.</source>
        <translation>It changes nothing on a server you join.</translation>
    </message>
    <message>
        <source>Half-Life deathmatch only: Counter-Strike has no such setting.</source>
        <translation>Half-Life deathmatch only: Counter-Strike has no such setting.</translation>
    </message>
    <message>
        <source>0 pauses the music track, anything else resumes it; the music volume is MP3Volume (0 to 1).</source>
        <translation>0 pauses the music track, anything else resumes it; the music volume is MP3Volume (0 to 1).</translation>
    </message>
    <message>
        <source>The room effects are turned off with room_off 1.</source>
        <translation>The room effects are turned off with room_off 1.</translation>
    </message>
    <message>
        <source>A command of old builds: the rate is rate (a server keeps it within 1000 to 100000), which the game saves and sets again at start.</source>
        <translation>A command of old builds: the rate is rate (a server keeps it within 1000 to 100000), which the game saves and sets again at start.</translation>
    </message>
    <message>
        <source>The mouse is kept in the window by cl_mousegrab.</source>
        <translation>The mouse is kept in the window by cl_mousegrab.</translation>
    </message>
    <message>
        <source>Used by the software renderer only, not by OpenGL.</source>
        <translation>Used by the software renderer only, not by OpenGL.</translation>
    </message>
    <message>
        <source>Today's renderer does not use it.</source>
        <translation>Today's renderer does not use it.</translation>
    </message>
    <message>
        <source>A3D sound was removed from the game in 2013.</source>
        <translation>A3D sound was removed from the game in 2013.</translation>
    </message>
    <message>
        <source>EAX sound was removed from the game in 2013.</source>
        <translation>EAX sound was removed from the game in 2013.</translation>
    </message>
    <message>
        <source>Today's game does not use it.</source>
        <translation>Today's game does not use it.</translation>
    </message>
    <message>
        <source>Set to 1 in multiplayer.</source>
        <translation>Set to 1 in multiplayer.</translation>
    </message>
    <message>
        <source>Set to 0 in multiplayer.</source>
        <translation>Set to 0 in multiplayer.</translation>
    </message>
    <message>
        <source>A command, not a setting: dropped at start, before a map runs; once connected it works only with cheats on in Half-Life and is ignored in Counter-Strike. The field of view is default_fov, which the game saves and Counter-Strike locks to 90.</source>
        <translation>A command, not a setting: dropped at start, before a map runs; once connected it works only with cheats on in Half-Life and is ignored in Counter-Strike. The field of view is default_fov, which the game saves and Counter-Strike locks to 90.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it to 90.</source>
        <translation>Counter-Strike locks it to 90.</translation>
    </message>
    <message>
        <source>Not stored in config.cfg, so the value here holds; Counter-Strike forces it to 2.5.</source>
        <translation>Not stored in config.cfg, so the value here holds; Counter-Strike forces it to 2.5.</translation>
    </message>
    <message>
        <source>Counter-Strike forces it to 2.5: the value here has no effect.</source>
        <translation>Counter-Strike forces it to 2.5: the value here has no effect.</translation>
    </message>
    <message>
        <source>0 to 2, and 2 is the multiplayer maximum.</source>
        <translation>0 to 2, and 2 is the multiplayer maximum.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it to 1: it is set back when the console closes.</source>
        <translation>Counter-Strike locks it to 1: it is set back when the console closes.</translation>
    </message>
    <message>
        <source>Counter-Strike ignores it: the team class chooses the model.</source>
        <translation>Counter-Strike ignores it: the team class chooses the model.</translation>
    </message>
    <message>
        <source>Counter-Strike locks it: the value here has no effect.</source>
        <translation>Counter-Strike locks it: the value here has no effect.</translation>
    </message>
    <message>
        <source>It changes nothing on a server you join, and is set back to 800 on every map.</source>
        <translation>It changes nothing on a server you join, and is set back to 800 on every map.</translation>
    </message>
    <message>
        <source>The game's "Create Server" dialog sets it itself.</source>
        <translation>The game's "Create Server" dialog sets it itself.</translation>
    </message>
    <message>
        <source>Counter-Strike sets 0.</source>
        <translation>Counter-Strike sets 0.</translation>
    </message>
    <message>
        <source>The game keeps it within 1.8 to 3.0.</source>
        <translation>The game keeps it within 1.8 to 3.0.</translation>
    </message>
    <message>
        <source>Above 100 needs fps_override 1, here or already in the game's settings; gl_vsync 1 caps the frame rate at 100 as well.</source>
        <translation>Above 100 needs fps_override 1, here or already in the game's settings; gl_vsync 1 caps the frame rate at 100 as well.</translation>
    </message>
    <message>
        <source>Below 60 is low for today's servers: 100 to 105 is usual.</source>
        <translation>Below 60 is low for today's servers: 100 to 105 is usual.</translation>
    </message>
    <message>
        <source>A Counter-Strike command: Half-Life itself does not know it.</source>
        <translation>A Counter-Strike command: Half-Life itself does not know it.</translation>
    </message>
    <message>
        <source>The command is drop.</source>
        <translation>The command is drop.</translation>
    </message>
    <message>
        <source>The game's own bind is quit prompt: an argument may open the game's quit question instead of quitting.</source>
        <translation>The game's own bind is quit prompt: an argument may open the game's quit question instead of quitting.</translation>
    </message>
    <message>
        <source>set again</source>
        <translation>set again</translation>
    </message>
    <message>
        <source>runs itself again</source>
        <translation>runs itself again</translation>
    </message>
    <message>
        <source>A ; inside a // comment ends the comment: "%1" runs as a command.</source>
        <translation>A ; inside a // comment ends the comment: "%1" runs as a command.</translation>
    </message>
    <message>
        <source>The ; ends %1 there: "%2" runs at once, not as a part of it. Put the whole command in double quotes.</source>
        <translation>The ; ends %1 there: "%2" runs at once, not as a part of it. Put the whole command in double quotes.</translation>
    </message>
    <message>
        <source>The ; inside "%1" ends the command there: "%2" runs as a command of its own. If the ; belongs to the value, put the value in double quotes.</source>
        <translation>The ; inside "%1" ends the command there: "%2" runs as a command of its own. If the ; belongs to the value, put the value in double quotes.</translation>
    </message>
    <message>
        <source>Holds a CR without a LF, which the game does not take as a line end: the text after it is read as more of the same line.</source>
        <translation>Holds a CR without a LF, which the game does not take as a line end: the text after it is read as more of the same line.</translation>
    </message>
    <message>
        <source>Longer than the %1 characters the console takes as one command: it cuts the command there, drops the next character and runs the rest as a command of its own.</source>
        <translation>Longer than the %1 characters the console takes as one command: it cuts the command there, drops the next character and runs the rest as a command of its own.</translation>
    </message>
    <message>
        <source>The console splits the unquoted %1 into words at %2: bind then gets more than a key and a command and binds nothing. Put it in double quotes.</source>
        <translation>The console splits the unquoted %1 into words at %2: bind then gets more than a key and a command and binds nothing. Put it in double quotes.</translation>
    </message>
    <message>
        <source>The console splits the unquoted %1 into words at %2: the variable gets "%3". Put the value in double quotes (a number takes a point, not a comma).</source>
        <translation>The console splits the unquoted %1 into words at %2: the variable gets "%3". Put the value in double quotes (a number takes a point, not a comma).</translation>
    </message>
    <message>
        <source>The game stops reading the file at the NUL character here: the rest of this line never runs.</source>
        <translation>The game stops reading the file at the NUL character here: the rest of this line never runs.</translation>
    </message>
    <message>
        <source>The game stops reading the file at the NUL character here: the rest of this line and the %1 lines after it never run.</source>
        <translation>The game stops reading the file at the NUL character here: the rest of this line and the %1 lines after it never run.</translation>
    </message>
    <message>
        <source>Here the file passes the %1 bytes of the game's command buffer: exec then feeds the file to the console line by line rather than whole, and it still runs to its end.</source>
        <translation>Here the file passes the %1 bytes of the game's command buffer: exec then feeds the file to the console line by line rather than whole, and it still runs to its end.</translation>
    </message>
    <message>
        <source>The engine ignores it.</source>
        <translation>The engine ignores it.</translation>
    </message>
    <message>
        <source>The engine ignores it: the Linux game uses the system's OpenGL.</source>
        <translation>The engine ignores it: the Linux game uses the system's OpenGL.</translation>
    </message>
    <message>
        <source>Read by the Windows game only.</source>
        <translation>Read by the Windows game only.</translation>
    </message>
    <message>
        <source>Asks for the software renderer, which the Linux game has had since 2023, with known faults: parts of the map missing, no kill notices or chat, a crash in full screen.</source>
        <translation>Asks for the software renderer, which the Linux game has had since 2023, with known faults: parts of the map missing, no kill notices or chat, a crash in full screen.</translation>
    </message>
    <message>
        <source>Forces OpenGL, over a software renderer chosen in the game's Video options.</source>
        <translation>Forces OpenGL, over a software renderer chosen in the game's Video options.</translation>
    </message>
    <message>
        <source>Direct3D was removed: it forces OpenGL, over a software renderer chosen in the game's Video options.</source>
        <translation>Direct3D was removed: it forces OpenGL, over a software renderer chosen in the game's Video options.</translation>
    </message>
    <message>
        <source>The game's memory in KB: without it the Linux game takes 40960; less lowers it down to 14336, below which the default applies, and more than 131072 is cut to 131072.</source>
        <translation>The game's memory in KB: without it the Linux game takes 40960; less lowers it down to 14336, below which the default applies, and more than 131072 is cut to 131072.</translation>
    </message>
    <message>
        <source>Below the 14336 KB the game takes at least, %1 is ignored: the game takes its 40960 KB default.</source>
        <translation>Below the 14336 KB the game takes at least, %1 is ignored: the game takes its 40960 KB default.</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>-o needs a file name</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>more than one preferences file given</source>
        <translation>more than one preferences file given</translation>
    </message>
    <message>
        <source>--lang takes ru or en</source>
        <translation>--lang takes ru or en</translation>
    </message>
    <message>
        <source>more than one config file given</source>
        <translation>more than one config file given</translation>
    </message>
    <message>
        <source>--read-game takes no file: it reads the stored mod folder</source>
        <translation>--read-game takes no file: it reads the stored mod folder</translation>
    </message>
    <message>
        <source>--find-games takes no arguments</source>
        <translation>--find-games takes no arguments</translation>
    </message>
    <message>
        <source>no Half-Life installation found in this user's Steam libraries</source>
        <translation>no Half-Life installation found in this user's Steam libraries</translation>
    </message>
    <message>
        <source>the game folder is not set: set it with "Show directories" first.</source>
        <translation>the game folder is not set: set it with "Show directories" first.</translation>
    </message>
    <message>
        <source>--import-config needs a config file</source>
        <translation>--import-config needs a config file</translation>
    </message>
    <message>
        <source>%1 of the config's lines were set on the pages, %2 went into the user script</source>
        <translation>%1 of the config's lines were set on the pages, %2 went into the user script</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>launch line: not made: %1.</source>
        <translation>launch line: not made: %1.</translation>
    </message>
    <message>
        <source>launch line: %1</source>
        <translation>launch line: %1</translation>
    </message>
    <message>
        <source>characters the game's console would misread were left out of "%1"</source>
        <translation>characters the game's console would misread were left out of "%1"</translation>
    </message>
    <message>
        <source>opens the window, and FILE in it: preferences, a library, or a config to import</source>
        <translation>opens the window, and FILE in it: preferences, a library, or a config to import</translation>
    </message>
    <message>
        <source>writes the config of the start values, or of FILE, as "Save config" does</source>
        <translation>writes the config of the start values, or of FILE, as "Save config" does</translation>
    </message>
    <message>
        <source>prints what today's game does with that config and with the launch line</source>
        <translation>prints what today's game does with that config and with the launch line</translation>
    </message>
    <message>
        <source>reads a console config over the start values and writes the preferences</source>
        <translation>reads a console config over the start values and writes the preferences</translation>
    </message>
    <message>
        <source>prints the launch line that runME.bat holds</source>
        <translation>prints the launch line that runME.bat holds</translation>
    </message>
    <message>
        <source>prints the command that "Run Game" starts, one argument a line</source>
        <translation>prints the command that "Run Game" starts, one argument a line</translation>
    </message>
    <message>
        <source>lists the Half-Life mods found in this user's Steam libraries</source>
        <translation>lists the Half-Life mods found in this user's Steam libraries</translation>
    </message>
    <message>
        <source>prints the program's version</source>
        <translation>prints the program's version</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>prints this help</translation>
    </message>
    <message>
        <source>the language of the window and the messages; without it, the locale's</source>
        <translation>the language of the window and the messages; without it, the locale's</translation>
    </message>
    <message>
        <source>puts the user script into the config as well</source>
        <translation>puts the user script into the config as well</translation>
    </message>
    <message>
        <source>writes into FILE instead of standard output</source>
        <translation>writes into FILE instead of standard output</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>--over needs a preferences file</source>
        <translation>--over needs a preferences file</translation>
    </message>
    <message>
        <source>the mod folder is not set: set it with "Show directories" first.</source>
        <translation>the mod folder is not set: set it with "Show directories" first.</translation>
    </message>
    <message>
        <source>reads the stored mod folder's configs as the game runs them and writes the preferences</source>
        <translation>reads the stored mod folder's configs as the game runs them and writes the preferences</translation>
    </message>
    <message>
        <source>prints what FILE changes in the game, one change a line</source>
        <translation>prints what FILE changes in the game, one change a line</translation>
    </message>
    <message>
        <source>writes those changes to vetrano.cfg, which userconfig.cfg runs last</source>
        <translation>writes those changes to vetrano.cfg, which userconfig.cfg runs last</translation>
    </message>
    <message>
        <source>imports over these preferences instead of the start values</source>
        <translation>imports over these preferences instead of the start values</translation>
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
        <translation>(none)</translation>
    </message>
    <message>
        <source>Alias %1: %2 → %3</source>
        <translation>Alias %1: %2 → %3</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Command: %1</translation>
    </message>
    <message>
        <source>Key %1: %2 → %3</source>
        <translation>Key %1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Read as %1.</source>
        <translation>Read as %1.</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 as %2</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>Read %1.</translation>
    </message>
    <message>
        <source>Left out "unbindall": the config writes its own.</source>
        <translation>Left out "unbindall": the config writes its own.</translation>
    </message>
    <message>
        <source>Left out "exec userconfig.cfg": the game runs userconfig.cfg itself.</source>
        <translation>Left out "exec userconfig.cfg": the game runs userconfig.cfg itself.</translation>
    </message>
    <message>
        <source>Left out the game's header lines: the game writes them again.</source>
        <translation>Left out the game's header lines: the game writes them again.</translation>
    </message>
    <message>
        <source>Left out the headings and the footer of a config made by this program: the config writes its own.</source>
        <translation>Left out the headings and the footer of a config made by this program: the config writes its own.</translation>
    </message>
    <message>
        <source>Left out the lines after a NUL byte: the game reads no further.</source>
        <translation>Left out the lines after a NUL byte: the game reads no further.</translation>
    </message>
    <message>
        <source>%1: %2 kept in the script.</source>
        <translation>%1: %2 kept in the script.</translation>
    </message>
    <message>
        <source>%1: %2; %3 kept in the script.</source>
        <translation>%1: %2; %3 kept in the script.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is a link to %2, outside the game folder: nothing was written</source>
        <translation>%1 is a link to %2, outside the game folder: nothing was written</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist: nothing was written</source>
        <translation>%1 is a link to %2, which does not exist: nothing was written</translation>
    </message>
    <message>
        <source>%1 would give %2 %3, more than the %4 that a file of this program can be read back with: nothing was changed</source>
        <translation>%1 would give %2 %3, more than the %4 that a file of this program can be read back with: nothing was changed</translation>
    </message>
    <message>
        <source>%1 would give a file of %2 bytes, more than the %3 that this program reads: nothing was changed</source>
        <translation>%1 would give a file of %2 bytes, more than the %3 that this program reads: nothing was changed</translation>
    </message>
    <message>
        <source>Its lines end in CR without LF, which the game does not take as a line end: it was imported as the game reads it, with those lines joined into one.</source>
        <translation>Its lines end in CR without LF, which the game does not take as a line end: it was imported as the game reads it, with those lines joined into one.</translation>
    </message>
    <message>
        <source>a commands library</source>
        <translation>a commands library</translation>
    </message>
    <message>
        <source>a scripts library</source>
        <translation>a scripts library</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>The file %1 is too large to be %2</source>
        <translation>The file %1 is too large to be %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>a game config</source>
        <translation>a game config</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Unable to read %1</translation>
    </message>
    <message>
        <source>actions</source>
        <translation>actions</translation>
    </message>
    <message>
        <source>a key list</source>
        <translation>a key list</translation>
    </message>
    <message>
        <source>a title cannot hold the character ']'</source>
        <translation>a title cannot hold the character ']'</translation>
    </message>
    <message>
        <source>a title cannot hold a line break</source>
        <translation>a title cannot hold a line break</translation>
    </message>
    <message>
        <source>a title cannot begin or end with a blank</source>
        <translation>a title cannot begin or end with a blank</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>a blank</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>a control character</translation>
    </message>
    <message>
        <source>script lines</source>
        <translation>script lines</translation>
    </message>
    <message>
        <source>the character '%1'</source>
        <translation>the character '%1'</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which the launch file would take as a command; remove it</source>
        <translation>The value of "%1" holds %2, which the launch file would take as a command; remove it</translation>
    </message>
    <message>
        <source>The value of "%1" begins with %2, which the game would take as a switch or a command; remove it</source>
        <translation>The value of "%1" begins with %2, which the game would take as a switch or a command; remove it</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which is no part of a number; remove it</source>
        <translation>The value of "%1" holds %2, which is no part of a number; remove it</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message>
        <source>a preferences file</source>
        <translation>a preferences file</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte in line %2 (byte %3), where the game stops reading it, so a line added at its end would never run</source>
        <translation>%1 holds a NUL byte in line %2 (byte %3), where the game stops reading it, so a line added at its end would never run</translation>
    </message>
    <message>
        <source>Nothing differs from the game's settings: nothing was written.</source>
        <translation>Nothing differs from the game's settings: nothing was written.</translation>
    </message>
    <message>
        <source>Read the game's settings from %1: %2 lines were set on the pages and %3 went into the user script.</source>
        <translation>Read the game's settings from %1: %2 lines were set on the pages and %3 went into the user script.</translation>
    </message>
    <message>
        <source>The mod folder holds none of the game's configs: the pages show the game's own values.</source>
        <translation>The mod folder holds none of the game's configs: the pages show the game's own values.</translation>
    </message>
    <message>
        <source>userconfig.cfg also runs %1, a whole config saved by Vetrano: it sets every option again at each start and undoes what is changed in the game's menus.</source>
        <translation>userconfig.cfg also runs %1, a whole config saved by Vetrano: it sets every option again at each start and undoes what is changed in the game's menus.</translation>
    </message>
    <message>
        <source>The name of the mod folder, "%1", begins with %2, which the game would take as a switch or a command: choose another mod folder</source>
        <translation>The name of the mod folder, "%1", begins with %2, which the game would take as a switch or a command: choose another mod folder</translation>
    </message>
    <message>
        <source>The name of the mod folder, "%1", holds %2, which the game cannot be given as a mod's name: choose another mod folder</source>
        <translation>The name of the mod folder, "%1", holds %2, which the game cannot be given as a mod's name: choose another mod folder</translation>
    </message>
    <message>
        <source>The name of %1 holds a line break, which the store of the game folders cannot keep: rename the folder, then choose it again</source>
        <translation>The name of %1 holds a line break, which the store of the game folders cannot keep: rename the folder, then choose it again</translation>
    </message>
    <message>
        <source>The value of "%1" holds %2, which has no place in a folder or driver name; remove it</source>
        <translation>The value of "%1" holds %2, which has no place in a folder or driver name; remove it</translation>
    </message>
    <message>
        <source>%1 was not written by Vetrano: the old file is kept as %2.</source>
        <translation>%1 was not written by Vetrano: the old file is kept as %2.</translation>
    </message>
    <message>
        <source>%1: only %2 was written</source>
        <translation>%1: only %2 was written</translation>
    </message>
    <message>
        <source>%1 was skipped: it leads to %2, a file of the system, not a config.</source>
        <translation>%1 was skipped: it leads to %2, a file of the system, not a config.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is not a regular file but a folder, a device or a pipe.</source>
        <translation>%1 was skipped: it is not a regular file but a folder, a device or a pipe.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a list of Steam libraries holds, so the libraries it names were not searched.</source>
        <translation>%1 was skipped: it is larger than %2 MiB, far more than a list of Steam libraries holds, so the libraries it names were not searched.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a game's manifest holds, so the game was looked for only in common/Half-Life.</source>
        <translation>%1 was skipped: it is larger than %2 MiB, far more than a game's manifest holds, so the game was looked for only in common/Half-Life.</translation>
    </message>
    <message>
        <source>%1 was skipped: it is larger than %2 MiB, far more than a liblist.gam holds, so its mod is shown by its folder's name.</source>
        <translation>%1 was skipped: it is larger than %2 MiB, far more than a liblist.gam holds, so its mod is shown by its folder's name.</translation>
    </message>
    <message>
        <source>%1 names more libraries than a Steam home has: only the first %2 were searched.</source>
        <translation>%1 names more libraries than a Steam home has: only the first %2 were searched.</translation>
    </message>
    <message>
        <source>%1 was not written by Vetrano: the old file is kept as %2, as no file could be made beside it.</source>
        <translation>%1 was not written by Vetrano: the old file is kept as %2, as no file could be made beside it.</translation>
    </message>
    <message>
        <source>The mod folder %1 does not exist, so the game was not started: choose the mod folder again with "Show directories"</source>
        <translation>The mod folder %1 does not exist, so the game was not started: choose the mod folder again with "Show directories"</translation>
    </message>
    <message>
        <source>The game folder %1 holds no folder %2 for "Modification": Steam may offer to install the mod, or the game may start without it.</source>
        <translation>The game folder %1 holds no folder %2 for "Modification": Steam may offer to install the mod, or the game may start without it.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>CD Audio</source>
        <translation>CD Audio</translation>
    </message>
    <message>
        <source>Sound quality</source>
        <translation>Sound quality</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>A3D support</source>
        <translation>A3D support</translation>
    </message>
    <message>
        <source>EAX support</source>
        <translation>EAX support</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Third person view</source>
        <translation>Third person view</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>User script</source>
        <translation>User script</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Don't show</source>
        <translation>Don't show</translation>
    </message>
    <message>
        <source>MMX support</source>
        <translation>MMX support</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Blood</translation>
    </message>
    <message>
        <source>Gibs</source>
        <translation>Gibs</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Dithering models</source>
        <translation>Dithering models</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Reverberation</source>
        <translation>Reverberation</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Texture reflection</source>
        <translation>Texture reflection</translation>
    </message>
    <message>
        <source>Gamma of flashes</source>
        <translation>Gamma of flashes</translation>
    </message>
    <message>
        <source>Gamma of flashes (of gunfire, for example).</source>
        <translation>Gamma of flashes (of gunfire, for example).</translation>
    </message>
    <message>
        <source>Bitmap fonts</source>
        <translation>Bitmap fonts</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Field Of View</source>
        <translation>Field Of View</translation>
    </message>
    <message>
        <source>Model quality</source>
        <translation>Model quality</translation>
    </message>
    <message>
        <source>Dynamic light</source>
        <translation>Dynamic light</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>"White holes"</source>
        <translation>"White holes"</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Angle of view</source>
        <translation>Angle of view</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>Upward</translation>
    </message>
    <message>
        <source>Downward</source>
        <translation>Downward</translation>
    </message>
    <message>
        <source>Show current FPS</source>
        <translation>Show current FPS</translation>
    </message>
    <message>
        <source>Solid models</source>
        <translation>Solid models</translation>
    </message>
    <message>
        <source>Wounding effect</source>
        <translation>Wounding effect</translation>
    </message>
    <message>
        <source>up/down</source>
        <translation>up/down</translation>
    </message>
    <message>
        <source>left/right</source>
        <translation>left/right</translation>
    </message>
    <message>
        <source>Texture size</source>
        <translation>Texture size</translation>
    </message>
    <message>
        <source>Common rendering level</source>
        <translation>Common rendering level</translation>
    </message>
    <message>
        <source>Model rendering level</source>
        <translation>Model rendering level</translation>
    </message>
    <message>
        <source>Direct3D support</source>
        <translation>Direct3D support</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>All objects</translation>
    </message>
    <message>
        <source>Visible only</source>
        <translation>Visible only</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Aim Fix</source>
        <translation>Aim Fix</translation>
    </message>
    <message>
        <source>Z-buffer size</source>
        <translation>Z-buffer size</translation>
    </message>
    <message>
        <source>Names of players</source>
        <translation>Names of players</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Lower-left</source>
        <translation>Lower-left</translation>
    </message>
    <message>
        <source>Precacheing</source>
        <translation>Precacheing</translation>
    </message>
    <message>
        <source>"Defaults"</source>
        <translation>"Defaults"</translation>
    </message>
    <message>
        <source>Counter-Strike keys</source>
        <translation>Counter-Strike keys</translation>
    </message>
    <message>
        <source>Half-Life keys</source>
        <translation>Half-Life keys</translation>
    </message>
    <message>
        <source>Mouse options</source>
        <translation>Mouse options</translation>
    </message>
    <message>
        <source>Inverted mouse</source>
        <translation>Inverted mouse</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Mouse look</translation>
    </message>
    <message>
        <source>Mouse filter</source>
        <translation>Mouse filter</translation>
    </message>
    <message>
        <source>Auto centerign</source>
        <translation>Auto centerign</translation>
    </message>
    <message>
        <source>Mouse strafe</source>
        <translation>Mouse strafe</translation>
    </message>
    <message>
        <source>Mouse in window</source>
        <translation>Mouse in window</translation>
    </message>
    <message>
        <source>Auto aim</source>
        <translation>Auto aim</translation>
    </message>
    <message>
        <source>Show crosshair</source>
        <translation>Show crosshair</translation>
    </message>
    <message>
        <source>Stick to menu</source>
        <translation>Stick to menu</translation>
    </message>
    <message>
        <source>Forward sensitivity</source>
        <translation>Forward sensitivity</translation>
    </message>
    <message>
        <source>Strafe sensitivity</source>
        <translation>Strafe sensitivity</translation>
    </message>
    <message>
        <source>Aim sensitivity</source>
        <translation>Aim sensitivity</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertical sensitivity</translation>
    </message>
    <message>
        <source>General sensitivity</source>
        <translation>General sensitivity</translation>
    </message>
    <message>
        <source>Dowload in game</source>
        <translation>Dowload in game</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Motion estimation</source>
        <translation>Motion estimation</translation>
    </message>
    <message>
        <source>Delta compression</source>
        <translation>Delta compression</translation>
    </message>
    <message>
        <source>Spectator mode</source>
        <translation>Spectator mode</translation>
    </message>
    <message>
        <source>Bots in mp game</source>
        <translation>Bots in mp game</translation>
    </message>
    <message>
        <source>Falling wounds</source>
        <translation>Falling wounds</translation>
    </message>
    <message>
        <source>Logos</source>
        <translation>Logos</translation>
    </message>
    <message>
        <source>Download from server</source>
        <translation>Download from server</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Upload to server</translation>
    </message>
    <message>
        <source>Logo delay</source>
        <translation>Logo delay</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>Max Clients</source>
        <translation>Max Clients</translation>
    </message>
    <message>
        <source>Num of visual effects</source>
        <translation>Num of visual effects</translation>
    </message>
    <message>
        <source>Gravitation</source>
        <translation>Gravitation</translation>
    </message>
    <message>
        <source>Spectator password</source>
        <translation>Spectator password</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Time to connect</source>
        <translation>Time to connect</translation>
    </message>
    <message>
        <source>Auto respawn</source>
        <translation>Auto respawn</translation>
    </message>
    <message>
        <source>Pause by clients</source>
        <translation>Pause by clients</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Steps sound</source>
        <translation>Steps sound</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Local Network</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Game type</translation>
    </message>
    <message>
        <source>Deathmatch</source>
        <translation>Deathmatch</translation>
    </message>
    <message>
        <source>Cooperative</source>
        <translation>Cooperative</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Client IP port</source>
        <translation>Client IP port</translation>
    </message>
    <message>
        <source>Player model</source>
        <translation>Player model</translation>
    </message>
    <message>
        <source>FPS speed</source>
        <translation>FPS speed</translation>
    </message>
    <message>
        <source>The frame rate for playing over a modem. The highest value is 5000.
The lower it is, the slower the game.</source>
        <translation>The frame rate for playing over a modem. The highest value is 5000.
The lower it is, the slower the game.</translation>
    </message>
    <message>
        <source>Net Graph Display</source>
        <translation>Net Graph Display</translation>
    </message>
    <message>
        <source>Pushlatency</source>
        <translation>Pushlatency</translation>
    </message>
    <message>
        <source>Data amount</source>
        <translation>Data amount</translation>
    </message>
    <message>
        <source>Update rate</source>
        <translation>Update rate</translation>
    </message>
    <message>
        <source>Connection port</source>
        <translation>Connection port</translation>
    </message>
    <message>
        <source>Command-line params</source>
        <translation>Command-line params</translation>
    </message>
    <message>
        <source>3Dfx compatibility</source>
        <translation>3Dfx compatibility</translation>
    </message>
    <message>
        <source>No joystick support</source>
        <translation>No joystick support</translation>
    </message>
    <message>
        <source>RAM amount</source>
        <translation>RAM amount</translation>
    </message>
    <message>
        <source>Enable Console</source>
        <translation>Enable Console</translation>
    </message>
    <message>
        <source>No IPX support</source>
        <translation>No IPX support</translation>
    </message>
    <message>
        <source>Software rendering</source>
        <translation>Software rendering</translation>
    </message>
    <message>
        <source>XXXL scripts</source>
        <translation>XXXL scripts</translation>
    </message>
    <message>
        <source>Video Mode</source>
        <translation>Video Mode</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Windowed</translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation>Developer mode</translation>
    </message>
    <message>
        <source>Save mode</source>
        <translation>Save mode</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>No Direct Sound</source>
        <translation>No Direct Sound</translation>
    </message>
    <message>
        <source>No Valve/Sierra logos</source>
        <translation>No Valve/Sierra logos</translation>
    </message>
    <message>
        <source>GL driver</source>
        <translation>GL driver</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Strafe left</source>
        <translation>Strafe left</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Strafe right</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Duck</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Alt. fire</source>
        <translation>Alt. fire</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Use/Action</source>
        <translation>Use/Action</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Flash-light</source>
        <translation>Flash-light</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Weapon slot 1</source>
        <translation>Weapon slot 1</translation>
    </message>
    <message>
        <source>Weapon slot 2</source>
        <translation>Weapon slot 2</translation>
    </message>
    <message>
        <source>Weapon slot 3</source>
        <translation>Weapon slot 3</translation>
    </message>
    <message>
        <source>Weapon slot 4</source>
        <translation>Weapon slot 4</translation>
    </message>
    <message>
        <source>Weapon slot 5</source>
        <translation>Weapon slot 5</translation>
    </message>
    <message>
        <source>Weapon slot 6</source>
        <translation>Weapon slot 6</translation>
    </message>
    <message>
        <source>Weapon slot 7</source>
        <translation>Weapon slot 7</translation>
    </message>
    <message>
        <source>Weapon slot 8</source>
        <translation>Weapon slot 8</translation>
    </message>
    <message>
        <source>Weapon slot 9</source>
        <translation>Weapon slot 9</translation>
    </message>
    <message>
        <source>Weapon slot 10</source>
        <translation>Weapon slot 10</translation>
    </message>
    <message>
        <source>Weap. 1 ammo</source>
        <translation>Weap. 1 ammo</translation>
    </message>
    <message>
        <source>Weap. 2 ammo</source>
        <translation>Weap. 2 ammo</translation>
    </message>
    <message>
        <source>Buy weapon</source>
        <translation>Buy weapon</translation>
    </message>
    <message>
        <source>Buy ammo</source>
        <translation>Buy ammo</translation>
    </message>
    <message>
        <source>Briefing</source>
        <translation>Briefing</translation>
    </message>
    <message>
        <source>Night vision</source>
        <translation>Night vision</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>look down</source>
        <translation>look down</translation>
    </message>
    <message>
        <source>Center view</source>
        <translation>Center view</translation>
    </message>
    <message>
        <source>Strafe modifier</source>
        <translation>Strafe modifier</translation>
    </message>
    <message>
        <source>Keyboard look mod.</source>
        <translation>Keyboard look mod.</translation>
    </message>
    <message>
        <source>Mouse look mod.</source>
        <translation>Mouse look mod.</translation>
    </message>
    <message>
        <source>Speed/Walk</source>
        <translation>Speed/Walk</translation>
    </message>
    <message>
        <source>Last used weapon</source>
        <translation>Last used weapon</translation>
    </message>
    <message>
        <source>Previous weapon</source>
        <translation>Previous weapon</translation>
    </message>
    <message>
        <source>Next weapon</source>
        <translation>Next weapon</translation>
    </message>
    <message>
        <source>Toggle console</source>
        <translation>Toggle console</translation>
    </message>
    <message>
        <source>Radio (standard)</source>
        <translation>Radio (standard)</translation>
    </message>
    <message>
        <source>Radio (team)</source>
        <translation>Radio (team)</translation>
    </message>
    <message>
        <source>Radio (report)</source>
        <translation>Radio (report)</translation>
    </message>
    <message>
        <source>Select team</source>
        <translation>Select team</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Say to all</source>
        <translation>Say to all</translation>
    </message>
    <message>
        <source>Say to team</source>
        <translation>Say to team</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>Quick save</translation>
    </message>
    <message>
        <source>Quick load</source>
        <translation>Quick load</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Quit to menu</source>
        <translation>Quit to menu</translation>
    </message>
    <message>
        <source>Quit to OS</source>
        <translation>Quit to OS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Drop weapon</source>
        <translation>Drop weapon</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>As the game has it</source>
        <translation>As the game has it</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Weapons and crosshair</source>
        <translation>Weapons and crosshair</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Widescreen field of view</source>
        <translation>Widescreen field of view</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <source>Anisotropic filtering</source>
        <translation>Anisotropic filtering</translation>
    </message>
    <message>
        <source>Shaders</source>
        <translation>Shaders</translation>
    </message>
    <message>
        <source>Model shadows</source>
        <translation>Model shadows</translation>
    </message>
    <message>
        <source>Frame counter</source>
        <translation>Frame counter</translation>
    </message>
    <message>
        <source>Frame rate above 100</source>
        <translation>Frame rate above 100</translation>
    </message>
    <message>
        <source>Raw input</source>
        <translation>Raw input</translation>
    </message>
    <message>
        <source>Keep the pointer in the window</source>
        <translation>Keep the pointer in the window</translation>
    </message>
    <message>
        <source>Custom acceleration</source>
        <translation>Custom acceleration</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Updates from the server</source>
        <translation>Updates from the server</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Fast weapon switch</source>
        <translation>Fast weapon switch</translation>
    </message>
    <message>
        <source>Counter-Strike:</source>
        <translation>Counter-Strike:</translation>
    </message>
    <message>
        <source>Crosshair colour</source>
        <translation>Crosshair colour</translation>
    </message>
    <message>
        <source>Crosshair size</source>
        <translation>Crosshair size</translation>
    </message>
    <message>
        <source>Translucent crosshair</source>
        <translation>Translucent crosshair</translation>
    </message>
    <message>
        <source>Dynamic crosshair</source>
        <translation>Dynamic crosshair</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>small</source>
        <translation>small</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>large</source>
        <translation>large</translation>
    </message>
    <message>
        <source>On a wide screen the view grows wider instead of being cut at the top and the bottom.
Some mods draw wrongly with it.</source>
        <translation>On a wide screen the view grows wider instead of being cut at the top and the bottom.
Some mods draw wrongly with it.</translation>
    </message>
    <message>
        <source>Waits for the screen's refresh, so that the picture does not tear.
It also caps the frame rate at 100 unless "Frame rate above 100" is on.</source>
        <translation>Waits for the screen's refresh, so that the picture does not tear.
It also caps the frame rate at 100 unless "Frame rate above 100" is on.</translation>
    </message>
    <message>
        <source>Keeps textures sharp when seen at a slant: 1 is off, 16 (the game's own choice) the sharpest.</source>
        <translation>Keeps textures sharp when seen at a slant: 1 is off, 16 (the game's own choice) the sharpest.</translation>
    </message>
    <message>
        <source>The renderer's shader path. A server may forbid it.</source>
        <translation>The renderer's shader path. A server may forbid it.</translation>
    </message>
    <message>
        <source>Simple shadows under players and models, back since the 2023 update.
Older builds crashed with them.</source>
        <translation>Simple shadows under players and models, back since the 2023 update.
Older builds crashed with them.</translation>
    </message>
    <message>
        <source>Shows the frame rate in a corner of the screen.</source>
        <translation>Shows the frame rate in a corner of the screen.</translation>
    </message>
    <message>
        <source>The game caps the frame rate at 100. A cap above 100 in "FPS speed" (on the "Server / Network" page) needs this on.</source>
        <translation>The game caps the frame rate at 100. A cap above 100 in "FPS speed" (on the "Server / Network" page) needs this on.</translation>
    </message>
    <message>
        <source>Reads the mouse directly, without the desktop's pointer speed and acceleration.</source>
        <translation>Reads the mouse directly, without the desktop's pointer speed and acceleration.</translation>
    </message>
    <message>
        <source>Keeps the pointer inside the game's window. Today's game has this in place of "Mouse in window".</source>
        <translation>Keeps the pointer inside the game's window. Today's game has this in place of "Mouse in window".</translation>
    </message>
    <message>
        <source>The game's own mouse acceleration: on, a quick movement turns further than a slow one, by the scale below.</source>
        <translation>The game's own mouse acceleration: on, a quick movement turns further than a slow one, by the scale below.</translation>
    </message>
    <message>
        <source>How strongly the custom acceleration acts.</source>
        <translation>How strongly the custom acceleration acts.</translation>
    </message>
    <message>
        <source>The most data a second the server sends you, in bytes; 100000 is usual today.
The game takes this, not "Data amount", which sets a name today's game lacks.</source>
        <translation>The most data a second the server sends you, in bytes; 100000 is usual today.
The game takes this, not "Data amount", which sets a name today's game lacks.</translation>
    </message>
    <message>
        <source>How many updates a second you ask of the server; servers send 102 at most.</source>
        <translation>How many updates a second you ask of the server; servers send 102 at most.</translation>
    </message>
    <message>
        <source>How far back in seconds the other players are shown, to smooth their movement; 0.01 is usual today.</source>
        <translation>How far back in seconds the other players are shown, to smooth their movement; 0.01 is usual today.</translation>
    </message>
    <message>
        <source>A weapon key takes the weapon at once, without a click to confirm it.</source>
        <translation>A weapon key takes the weapon at once, without a click to confirm it.</translation>
    </message>
    <message>
        <source>Red, green and blue, 0 to 255 each, with blanks between: 50 250 50 is green.
Counter-Strike only.</source>
        <translation>Red, green and blue, 0 to 255 each, with blanks between: 50 250 50 is green.
Counter-Strike only.</translation>
    </message>
    <message>
        <source>"auto" follows the screen's resolution.
Counter-Strike only.</source>
        <translation>"auto" follows the screen's resolution.
Counter-Strike only.</translation>
    </message>
    <message>
        <source>Draws the crosshair see-through.
Counter-Strike only.</source>
        <translation>Draws the crosshair see-through.
Counter-Strike only.</translation>
    </message>
    <message>
        <source>The crosshair opens up while you move and shoot.
Counter-Strike only.</source>
        <translation>The crosshair opens up while you move and shoot.
Counter-Strike only.</translation>
    </message>
    <message>
        <source>The game's width in pixels when it starts (-w). Full screen or a window is the choice of "Video Mode" on the "Command-line / Game execution" page.</source>
        <translation>The game's width in pixels when it starts (-w). Full screen or a window is the choice of "Video Mode" on the "Command-line / Game execution" page.</translation>
    </message>
    <message>
        <source>The game's height in pixels when it starts (-h).</source>
        <translation>The game's height in pixels when it starts (-h).</translation>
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
Programming: the Vetrano developers
Design: the Vetrano developers</translation>
    </message>
    <message>
        <source>This software powered by Corvane</source>
        <translation>This software powered by Corvane</translation>
    </message>
    <message>
        <source> - all about console commands</source>
        <translation> - all about console commands</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Make config</source>
        <translation>Make config</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Show config</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Save config</translation>
    </message>
    <message>
        <source>Program preferences</source>
        <translation>Program preferences</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Show directories</source>
        <translation>Show directories</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;&amp;nbsp;%2 button enables you to save program preferences in separate file which may be easily transported to other computers for editing and following config generation.&lt;br&gt;%3 button is to load previously saved program preferences. Loading may also be done by double click on file (preferences files %4 are automatically associated with this application).&lt;br&gt;%5 button brings the dialog for user to define path with executable (hl.exe not cstrike.exe) and with modification you want to adjust (a folder inside it, such as valve or cstrike). In choosen folder will be stored config files and others.</source>
        <translation>%1:&lt;br&gt;&amp;nbsp;%2 button enables you to save program preferences in separate file which may be easily transported to other computers for editing and following config generation.&lt;br&gt;%3 button is to load previously saved program preferences. Loading may also be done by double click on file (preferences files %4 are automatically associated with this application).&lt;br&gt;%5 button brings the dialog for user to define path with executable (hl.exe not cstrike.exe) and with modification you want to adjust (a folder inside it, such as valve or cstrike). In choosen folder will be stored config files and others.</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;%2 button generates config file on the basis of choosen options. If you made your script program will ask you to add script into config.&lt;br&gt;%3 button shows windows with compiled config code (just to see how it looks).&lt;br&gt;%4 button shows dialog where one can change config file name and path.</source>
        <translation>%1:&lt;br&gt;%2 button generates config file on the basis of choosen options. If you made your script program will ask you to add script into config.&lt;br&gt;%3 button shows windows with compiled config code (just to see how it looks).&lt;br&gt;%4 button shows dialog where one can change config file name and path.</translation>
    </message>
    <message>
        <source>%1:&lt;br&gt;File types %2, %3, %4. %2 - program preferences files, %3 - ready-made commands files, %4 - ready-made scripts files are automatically associated with program on every start. In the folder with program file my_binds.txt can be found - it contents names of keyboard buttons. You are free to add/change it.</source>
        <translation>%1:&lt;br&gt;File types %2, %3, %4. %2 - program preferences files, %3 - ready-made commands files, %4 - ready-made scripts files are automatically associated with program on every start. In the folder with program file my_binds.txt can be found - it contents names of keyboard buttons. You are free to add/change it.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Make runME.bat / Run Game</source>
        <translation>Make runME.bat / Run Game</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 does not exist.
Do you want to create it?</source>
        <translation>%1 does not exist.
Do you want to create it?</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Authors (nick)name:</source>
        <translation>Authors (nick)name:</translation>
    </message>
    <message>
        <source>The name of the person who put together the actions in
this file (probably you?).</source>
        <translation>The name of the person who put together the actions in
this file (probably you?).</translation>
    </message>
    <message>
        <source>File Version:</source>
        <translation>File Version:</translation>
    </message>
    <message>
        <source>The version of this ready-made actions file. It matters mostly
when the file is improved or changed later: it tells versions
apart, for example when such files are downloaded.</source>
        <translation>The version of this ready-made actions file. It matters mostly
when the file is improved or changed later: it tells versions
apart, for example when such files are downloaded.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>The date the ready-made actions were made or last changed.</source>
        <translation>The date the ready-made actions were made or last changed.</translation>
    </message>
    <message>
        <source>Action Description:</source>
        <translation>Action Description:</translation>
    </message>
    <message>
        <source>The descriptions of the actions.</source>
        <translation>The descriptions of the actions.</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>The actions themselves.</source>
        <translation>The actions themselves.</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Add action</translation>
    </message>
    <message>
        <source>Change action</source>
        <translation>Change action</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Remove action</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Ready-made scripts</source>
        <translation>Ready-made scripts</translation>
    </message>
    <message>
        <source>The titles of the ready-made scripts in the library
you opened.</source>
        <translation>The titles of the ready-made scripts in the library
you opened.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>The text of the ready-made script you chose.</source>
        <translation>The text of the ready-made script you chose.</translation>
    </message>
    <message>
        <source>Add script</source>
        <translation>Add script</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Remove script</translation>
    </message>
    <message>
        <source>Not specified!</source>
        <translation>Not specified!</translation>
    </message>
    <message>
        <source>Half-Life folder (hl_linux / hl.exe):</source>
        <translation>Half-Life folder (hl_linux / hl.exe):</translation>
    </message>
    <message>
        <source>Mod folder (models, maps, etc.):</source>
        <translation>Mod folder (models, maps, etc.):</translation>
    </message>
    <message>
        <source>Show path</source>
        <translation>Show path</translation>
    </message>
    <message>
        <source>Found on this computer:</source>
        <translation>Found on this computer:</translation>
    </message>
    <message>
        <source>Half-Life path</source>
        <translation>Half-Life path</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type or paste a folder, then press Enter</source>
        <translation>Type or paste a folder, then press Enter</translation>
    </message>
    <message>
        <source>Apply path</source>
        <translation>Apply path</translation>
    </message>
    <message>
        <source>Unable to store the value %1</source>
        <translation>Unable to store the value %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 is no folder</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to add scripts to config?</source>
        <translation>Do you want to add scripts to config?</translation>
    </message>
    <message>
        <source>The game could not be started: %1 was not found or may not be run</source>
        <translation>The game could not be started: %1 was not found or may not be run</translation>
    </message>
    <message>
        <source>The file %1 does not exist, so nothing was loaded</source>
        <translation>The file %1 does not exist, so nothing was loaded</translation>
    </message>
    <message>
        <source>Vetrano command files|*.hlc</source>
        <translation>Vetrano command files|*.hlc</translation>
    </message>
    <message>
        <source>Vetrano script files|*.vtrc</source>
        <translation>Vetrano script files|*.vtrc</translation>
    </message>
    <message>
        <source>CFG files|*.cfg</source>
        <translation>CFG files|*.cfg</translation>
    </message>
    <message>
        <source>Vetrano settings files|*.vtr</source>
        <translation>Vetrano settings files|*.vtr</translation>
    </message>
    <message>
        <source>Vetrano settings files|*.vtr|Game config files|*.cfg</source>
        <translation>Vetrano settings files|*.vtr|Game config files|*.cfg</translation>
    </message>
    <message>
        <source>Vetrano v2.1 Final eX ::: English Extended:::</source>
        <translation>Vetrano v2.1 Final eX ::: English Extended:::</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>About program</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>Keyboard / Mouse</source>
        <translation>Keyboard / Mouse</translation>
    </message>
    <message>
        <source>Server / Network</source>
        <translation>Server / Network</translation>
    </message>
    <message>
        <source>Scripts / Aliases</source>
        <translation>Scripts / Aliases</translation>
    </message>
    <message>
        <source>Ready-made aliases / scripts editor</source>
        <translation>Ready-made aliases / scripts editor</translation>
    </message>
    <message>
        <source>Command-line / Game execution</source>
        <translation>Command-line / Game execution</translation>
    </message>
    <message>
        <source>The file types could not be registered with the desktop: %1</source>
        <translation>The file types could not be registered with the desktop: %1</translation>
    </message>
    <message>
        <source>Cannot open file my_binds.txt: it was looked for as %1</source>
        <translation>Cannot open file my_binds.txt: it was looked for as %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>No picture.</source>
        <translation>No picture.</translation>
    </message>
    <message>
        <source>%1 is not a valid bitmap</source>
        <translation>%1 is not a valid bitmap</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>Click to see the picture
that comes with the model.</source>
        <translation>Click to see the picture
that comes with the model.</translation>
    </message>
    <message>
        <source>No description</source>
        <translation>No description</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Script name not specified</source>
        <translation>Script name not specified</translation>
    </message>
    <message>
        <source>The title cannot be stored: %1.</source>
        <translation>The title cannot be stored: %1.</translation>
    </message>
    <message>
        <source>This edit of the user script</source>
        <translation>This edit of the user script</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Error during file save</source>
        <translation>Error during file save</translation>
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
        <translation>Action to bind:</translation>
    </message>
    <message>
        <source>Add to list +</source>
        <translation>Add to list +</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Action to alias - SCRIPT LINE:</source>
        <translation>Action to alias - SCRIPT LINE:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Script:</translation>
    </message>
    <message>
        <source>Load defaults</source>
        <translation>Load defaults</translation>
    </message>
    <message>
        <source>Loads the program's own library of ready-made scripts from scripts.vtrc
(in the program's folder).</source>
        <translation>Loads the program's own library of ready-made scripts from scripts.vtrc
(in the program's folder).</translation>
    </message>
    <message>
        <source>Ready-made actions</source>
        <translation>Ready-made actions</translation>
    </message>
    <message>
        <source>Add to 'script line'</source>
        <translation>Add to 'script line'</translation>
    </message>
    <message>
        <source>Loads the program's own library of ready-made actions from commands.hlc
(in the program's folder).
It describes some of the main Half-Life commands.</source>
        <translation>Loads the program's own library of ready-made actions from commands.hlc
(in the program's folder).
It describes some of the main Half-Life commands.</translation>
    </message>
    <message>
        <source>This is script list:</source>
        <translation>This is script list:</translation>
    </message>
    <message>
        <source>This is the script you can add to your config.
(You will be asked whether to add it when the config is made,
on the "Command-line / Game execution" page.)</source>
        <translation>This is the script you can add to your config.
(You will be asked whether to add it when the config is made,
on the "Command-line / Game execution" page.)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Marks:</source>
        <translation>Marks:</translation>
    </message>
    <message>
        <source>a note</source>
        <translation>a note</translation>
    </message>
    <message>
        <source>replaced at start</source>
        <translation>replaced at start</translation>
    </message>
    <message>
        <source>only on a server you host</source>
        <translation>only on a server you host</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>does nothing</translation>
    </message>
    <message>
        <source>does not work as written</source>
        <translation>does not work as written</translation>
    </message>
    <message>
        <source>Previous finding (Shift+F3)</source>
        <translation>Previous finding (Shift+F3)</translation>
    </message>
    <message>
        <source>Next finding (F3)</source>
        <translation>Next finding (F3)</translation>
    </message>
    <message>
        <source>View config</source>
        <translation>View config</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Imported %1: %2 line was set on the pages and %3 went into the user script.</source>
        <translation>Imported %1: %2 line was set on the pages and %3 went into the user script.</translation>
    </message>
    <message>
        <source>Imported %1: %2 lines were set on the pages and %3 went into the user script.</source>
        <translation>Imported %1: %2 lines were set on the pages and %3 went into the user script.</translation>
    </message>
    <message>
        <source>You can easily create the lists of ready-made actions. The list will be kept in file that could be used further for ready-made scripts creation. You also have an opportunity to edit already available files. The usage of files with ready-made actions considerably simplifies work on ready-made scripts creation. It is possible to begin from 'native' library of Ready-made actions (file is in the folder with program).</source>
        <translation>You can easily create the lists of ready-made actions. The list will be kept in file that could be used further for ready-made scripts creation. You also have an opportunity to edit already available files. The usage of files with ready-made actions considerably simplifies work on ready-made scripts creation. It is possible to begin from 'native' library of Ready-made actions (file is in the folder with program).</translation>
    </message>
    <message>
        <source>In most cases you may use not only ready-made actions, but also ready-made scripts. When opened scripts library (it saved in separate file) is free for changes. E.g. You may add/delete new scripts. You may share library file with your friends or publish it on Web to make it usable for all the world. 
 You are free to start making your's scripts libraries with help of supplied one (in program folder).</source>
        <translation>In most cases you may use not only ready-made actions, but also ready-made scripts. When opened scripts library (it saved in separate file) is free for changes. E.g. You may add/delete new scripts. You may share library file with your friends or publish it on Web to make it usable for all the world. 
 You are free to start making your's scripts libraries with help of supplied one (in program folder).</translation>
    </message>
    <message>
        <source>Characters that the game's console would take as the end of a command were left out of the config, and over-long texts were cut to what the console takes, for: %1.</source>
        <translation>Characters that the game's console would take as the end of a command were left out of the config, and over-long texts were cut to what the console takes, for: %1.</translation>
    </message>
    <message>
        <source>Characters that the game's console would take as the end of a command were left out of the config, for: %1.</source>
        <translation>Characters that the game's console would take as the end of a command were left out of the config, for: %1.</translation>
    </message>
    <message>
        <source>The game folder is not set: set it with "Show directories" first</source>
        <translation>The game folder is not set: set it with "Show directories" first</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Command #:</source>
        <translation>Command #:</translation>
    </message>
    <message>
        <source>All ready-made scripts come from the players of twhl.info, the Whole Half-Life community</source>
        <translation>All ready-made scripts come from the players of twhl.info, the Whole Half-Life community</translation>
    </message>
    <message>
        <source>%1 changes to the game, written to vetrano.cfg, which userconfig.cfg runs last:</source>
        <translation>%1 changes to the game, written to vetrano.cfg, which userconfig.cfg runs last:</translation>
    </message>
    <message>
        <source>1 change to the game, written to vetrano.cfg, which userconfig.cfg runs last:</source>
        <translation>1 change to the game, written to vetrano.cfg, which userconfig.cfg runs last:</translation>
    </message>
    <message>
        <source>Apply to game</source>
        <translation>Apply to game</translation>
    </message>
    <message>
        <source>Read game settings</source>
        <translation>Read game settings</translation>
    </message>
    <message>
        <source>Read your game's current settings into the pages?</source>
        <translation>Read your game's current settings into the pages?</translation>
    </message>
    <message>
        <source>Take its line out of userconfig.cfg?</source>
        <translation>Take its line out of userconfig.cfg?</translation>
    </message>
    <message>
        <source>Today's game</source>
        <translation>Today's game</translation>
    </message>
    <message>
        <source>Today's usual values</source>
        <translation>Today's usual values</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the crosshair's colour</source>
        <translation>Choose the crosshair's colour</translation>
    </message>
    <message>
        <source>Fills 100000, 102 and 0.01, and puts 105 into "Update rate" on the "Server / Network" page.</source>
        <translation>Fills 100000, 102 and 0.01, and puts 105 into "Update rate" on the "Server / Network" page.</translation>
    </message>
    <message>
        <source>The game saves these settings in its own config.cfg and sets them again at every start, after autoexec.cfg: they hold when "Apply to game" puts them into the game, or when userconfig.cfg runs the config. "As the game has it" leaves a setting to the game and writes nothing.</source>
        <translation>The game saves these settings in its own config.cfg and sets them again at every start, after autoexec.cfg: they hold when "Apply to game" puts them into the game, or when userconfig.cfg runs the config. "As the game has it" leaves a setting to the game and writes nothing.</translation>
    </message>
    <message>
        <source>%1 was handed to the desktop to open.</source>
        <translation>%1 was handed to the desktop to open.</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Looked in:</translation>
    </message>
    <message>
        <source>Looking for the game…</source>
        <translation>Looking for the game…</translation>
    </message>
    <message>
        <source>Nothing found in the Steam folders of %1.</source>
        <translation>Nothing found in the Steam folders of %1.</translation>
    </message>
    <message>
        <source>Now choose the Half-Life folder and press "Apply path".</source>
        <translation>Now choose the Half-Life folder and press "Apply path".</translation>
    </message>
    <message>
        <source>Now choose the mod folder and press "Apply path".</source>
        <translation>Now choose the mod folder and press "Apply path".</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Started: %1</translation>
    </message>
    <message>
        <source>Steam was not found, so the game was started with its own hl.sh in %1: %2. Steam should be running, or the game stops at once.</source>
        <translation>Steam was not found, so the game was started with its own hl.sh in %1: %2. Steam should be running, or the game stops at once.</translation>
    </message>
    <message>
        <source>The mod folder cannot be the Half-Life folder itself: the configs belong in a mod folder inside it, such as valve or cstrike</source>
        <translation>The mod folder cannot be the Half-Life folder itself: the configs belong in a mod folder inside it, such as valve or cstrike</translation>
    </message>
    <message>
        <source>This folder does not look like a Half-Life folder (it holds no hl_linux, hl.sh, hl.exe or valve folder); use it anyway?</source>
        <translation>This folder does not look like a Half-Life folder (it holds no hl_linux, hl.sh, hl.exe or valve folder); use it anyway?</translation>
    </message>
    <message>
        <source>This folder does not look like a mod folder (it holds no liblist.gam); use it anyway?</source>
        <translation>This folder does not look like a mod folder (it holds no liblist.gam); use it anyway?</translation>
    </message>
    <message>
        <source>This folder does not look like a mod folder of %1 (it does not lie in it); use it anyway?</source>
        <translation>This folder does not look like a mod folder of %1 (it does not lie in it); use it anyway?</translation>
    </message>
</context>
</TS>