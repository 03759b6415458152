<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AppDelegate</name>
    <message>
        <source> — bloqueada</source>
        <translation> — bloquejada</translation>
    </message>
    <message>
        <source>the window is showing a dialog</source>
        <translation>la finestra mostra un diàleg</translation>
    </message>
    <message>
        <source>The camera cannot be claimed for this window: %1</source>
        <translation>Aquesta finestra no pot reservar la càmera: %1</translation>
    </message>
</context>
<context>
    <name>Camctl</name>
    <message>
        <source>%1 classroom file</source>
        <translation>%1 fitxer d&apos;aula</translation>
    </message>
    <message>
        <source>%1 classroom files</source>
        <translation>%1 fitxers d&apos;aula</translation>
    </message>
    <message>
        <source>the standard input holds more than %1 MiB, which is no scene archive</source>
        <translation>l&apos;entrada estàndard té més de %1 MiB, de manera que no és cap arxiu d&apos;escenes</translation>
    </message>
    <message>
        <source>export failed: %1</source>
        <translation>l&apos;exportació ha fallat: %1</translation>
    </message>
    <message>
        <source>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</source>
        <translation>la sortida estàndard és un terminal; redirigiu-la a un fitxer o a una canonada, o indiqueu un FILE</translation>
    </message>
    <message>
        <source>exported %1 from %2 to %3</source>
        <translation>s&apos;han exportat %1 de %2 a %3</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>no es pot escriure a la sortida estàndard: %1</translation>
    </message>
    <message>
        <source>exported %1 from %2 to the standard output</source>
        <translation>s&apos;han exportat %1 de %2 a la sortida estàndard</translation>
    </message>
    <message>
        <source>import failed: %1</source>
        <translation>la importació ha fallat: %1</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>no es pot llegir l&apos;entrada estàndard: %1</translation>
    </message>
    <message>
        <source>the scene store is unchanged</source>
        <translation>el magatzem d&apos;escenes no ha canviat</translation>
    </message>
    <message>
        <source>some files were already replaced; export the store to check it</source>
        <translation>alguns fitxers ja s&apos;han reemplaçat; exporteu el magatzem per comprovar-lo</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>s&apos;han importat %1 a %2</translation>
    </message>
    <message>
        <source>the whole scene store as a .prs archive
(FILE - : to stdout)</source>
        <translation>tot el magatzem d&apos;escenes com a arxiu .prs
(FILE - : a la sortida estàndard)</translation>
    </message>
    <message>
        <source>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</source>
        <translation>desempaqueta un arxiu .prs al magatzem d&apos;escenes
i reemplaça les aules amb el mateix nom
(FILE - : de l&apos;entrada estàndard)</translation>
    </message>
    <message>
        <source>not a UVC camera: %1</source>
        <translation>no és una càmera UVC: %1</translation>
    </message>
    <message>
        <source>no UVC camera with serial number %1</source>
        <translation>no hi ha cap càmera UVC amb el número de sèrie %1</translation>
    </message>
    <message>
        <source>no camera found</source>
        <translation>no s&apos;ha trobat cap càmera</translation>
    </message>
    <message>
        <source>unknown control: %1</source>
        <translation>control desconegut: %1</translation>
    </message>
    <message>
        <source>controls:</source>
        <translation>controls:</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>no es pot accedir a %1: %2</translation>
    </message>
    <message>
        <source>the camera does not offer %1</source>
        <translation>la càmera no ofereix %1</translation>
    </message>
    <message>
        <source>no UVC camera found</source>
        <translation>no s&apos;ha trobat cap càmera UVC</translation>
    </message>
    <message>
        <source>advertised but refused: %1: %2</source>
        <translation>anunciat però rebutjat: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no es pot llegir %1: %2</translation>
    </message>
    <message>
        <source>the camera&apos;s value of %1 does not print</source>
        <translation>el valor de %1 de la càmera no es pot mostrar</translation>
    </message>
    <message>
        <source>not a value for %1: %2</source>
        <translation>no és un valor per a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>%1 has no default to reset to</source>
        <translation>%1 no té cap valor per defecte per restablir-lo</translation>
    </message>
    <message>
        <source>cannot reset %1: %2</source>
        <translation>no es pot restablir %1: %2</translation>
    </message>
    <message>
        <source> (a whole number)</source>
        <translation> (un nombre enter)</translation>
    </message>
    <message>
        <source>every UVC camera found</source>
        <translation>totes les càmeres UVC trobades</translation>
    </message>
    <message>
        <source>the controls the camera offers, with their ranges</source>
        <translation>els controls de la càmera, amb els seus intervals</translation>
    </message>
    <message>
        <source>the current value of a control</source>
        <translation>el valor actual d&apos;un control</translation>
    </message>
    <message>
        <source>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</source>
        <translation>estableix un control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</translation>
    </message>
    <message>
        <source>set a control to its default</source>
        <translation>posa un control al seu valor per defecte</translation>
    </message>
    <message>
        <source>pan, tilt (position units) and zoom</source>
        <translation>pan, tilt (en unitats de posició) i zoom</translation>
    </message>
    <message>
        <source>no camera 2574:09C0 found</source>
        <translation>no s&apos;ha trobat cap càmera 2574:09C0</translation>
    </message>
    <message>
        <source>the camera did not carry out the request</source>
        <translation>la càmera no ha dut a terme la petició</translation>
    </message>
    <message>
        <source>the camera did not carry out the request: %1</source>
        <translation>la càmera no ha dut a terme la petició: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necessita un valor</translation>
    </message>
    <message>
        <source>%1: not a number: %2</source>
        <translation>%1: no és un nombre: %2</translation>
    </message>
    <message>
        <source>%1: not a USB ID: %2</source>
        <translation>%1: no és un identificador USB: %2</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opció desconeguda: %1</translation>
    </message>
    <message>
        <source>--vendor-id and --product-id go together</source>
        <translation>--vendor-id i --product-id van junts</translation>
    </message>
    <message>
        <source>choose the camera one way: by location, IDs, device or serial</source>
        <translation>trieu la càmera d&apos;una sola manera: per ubicació, identificadors, dispositiu o número de sèrie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>ús: %1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>ordres:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opcions:</translation>
    </message>
    <message>
        <source>the camera at this USB location</source>
        <translation>la càmera d&apos;aquesta ubicació USB</translation>
    </message>
    <message>
        <source>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</source>
        <translation>la primera càmera amb aquests identificadors USB
(hexadecimals com els mostra lsusb, 0x..., o decimals)</translation>
    </message>
    <message>
        <source>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</source>
        <translation>la càmera de /dev/videoN, /dev/v4l/by-id/...
o /dev/v4l/by-path/...</translation>
    </message>
    <message>
        <source>the camera with this USB serial number
(each of these for %1)</source>
        <translation>la càmera amb aquest número de sèrie USB
(cadascuna per a %1)</translation>
    </message>
    <message>
        <source>one JSON document (UTF-8) instead of text
(for %1)</source>
        <translation>un document JSON (UTF-8) en lloc de text
(per a %1)</translation>
    </message>
    <message>
        <source>serve: where to listen (127.0.0.1:8470)</source>
        <translation>serve: on escoltar (127.0.0.1:8470)</translation>
    </message>
    <message>
        <source>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</source>
        <translation>serve: el fitxer del testimoni d&apos;accés (es crea
amb 0600 si no hi és); cal per escoltar fora
de loopback</translation>
    </message>
    <message>
        <source>Without options the supported camera (2574:09C0) is used. Exit status: 0 success,
1 no camera or control (scenes, recall: the store folder cannot be listed;
  window, select: no window runs),
2 usage error (recall, save, update, rename, reorder: no such centre,
  classroom or scene; rename: the new name is taken or not a name),
3 the camera refused or the value did not scan,
4 the archive could not be written, or was refused or damaged on import,
5 the scene (or the change to it) could not be saved,
6 the window shows a dialog or did not answer,
7 the camera is locked in the window.
While the window runs, recall, move, position, save and update go through it.
The backend is chosen with NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).
</source>
        <translation>Sense opcions s&apos;usa la càmera compatible (2574:09C0). Estat de sortida: 0 èxit,
1 no hi ha càmera o control (scenes, recall: no es pot llistar la carpeta del
  magatzem; window, select: no hi ha cap finestra en marxa),
2 error d&apos;ús (recall, save, update, rename, reorder: no existeix el centre,
  l&apos;aula o l&apos;escena; rename: el nom nou ja és en ús o no és un nom),
3 la càmera ha rebutjat la petició o el valor no s&apos;ha pogut interpretar,
4 no s&apos;ha pogut escriure l&apos;arxiu, o en importar-lo s&apos;ha rebutjat o era malmès,
5 no s&apos;ha pogut desar l&apos;escena (o el canvi que s&apos;hi ha fet),
6 la finestra mostra un diàleg o no ha respost,
7 la càmera està bloquejada a la finestra.
Mentre la finestra és en marxa, recall, move, position, save i update hi passen.
La via d&apos;accés es tria amb NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).
</translation>
    </message>
    <message>
        <source>the last import could not be finished: %1</source>
        <translation>no s&apos;ha pogut acabar l&apos;última importació: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>ordre desconeguda: %1</translation>
    </message>
    <message>
        <source>--json is for %1</source>
        <translation>--json és per a %1</translation>
    </message>
    <message>
        <source>--location-id, --vendor-id, --product-id, --device and --serial are for %1</source>
        <translation>--location-id, --vendor-id, --product-id, --device i --serial són per a %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admet arguments</translation>
    </message>
    <message>
        <source>there is no scene store: %1</source>
        <translation>no hi ha magatzem d&apos;escenes: %1</translation>
    </message>
    <message>
        <source>a scene name cannot be empty</source>
        <translation>el nom d&apos;una escena no pot ser buit</translation>
    </message>
    <message>
        <source>the scene could not be saved: %1</source>
        <translation>no s&apos;ha pogut desar l&apos;escena: %1</translation>
    </message>
    <message>
        <source>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</source>
        <translation>cada escena desada: centre, aula, escena,
pan, tilt, zoom (separats per tabulacions; una
tabulació, un salt de línia, un retorn de carro
o una barra inversa en un nom s&apos;escriu
\t, \n, \r, \\)</translation>
    </message>
    <message>
        <source>drive the camera to a stored scene</source>
        <translation>porta la càmera a una escena desada</translation>
    </message>
    <message>
        <source>store the camera&apos;s position as a new scene at the
end of an existing classroom</source>
        <translation>desa la posició de la càmera com a escena nova al
final d&apos;una aula existent</translation>
    </message>
    <message>
        <source>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</source>
        <translation>--listen espera ADDRESS:PORT, com ara 127.0.0.1:8470</translation>
    </message>
    <message>
        <source>listening beyond loopback needs --token-file</source>
        <translation>per escoltar fora de loopback cal --token-file</translation>
    </message>
    <message>
        <source>the token file %1 cannot be used: %2</source>
        <translation>no es pot fer servir el fitxer de testimoni %1: %2</translation>
    </message>
    <message>
        <source>a new token is in %1</source>
        <translation>hi ha un testimoni nou a %1</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no es pot escoltar a %1: %2</translation>
    </message>
    <message>
        <source>centres: %1</source>
        <translation>centres: %1</translation>
    </message>
    <message>
        <source>classrooms: %1</source>
        <translation>aules: %1</translation>
    </message>
    <message>
        <source>no centre &quot;%1&quot;</source>
        <translation>no hi ha cap centre «%1»</translation>
    </message>
    <message>
        <source>no classroom &quot;%1&quot; in centre &quot;%2&quot;</source>
        <translation>no hi ha cap aula «%1» al centre «%2»</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(cap)</translation>
    </message>
    <message>
        <source>no scene &quot;%1&quot; in classroom &quot;%2&quot; of centre &quot;%3&quot;</source>
        <translation>no hi ha cap escena «%1» a l&apos;aula «%2» del centre «%3»</translation>
    </message>
    <message>
        <source>scenes: %1</source>
        <translation>escenes: %1</translation>
    </message>
    <message>
        <source>the scene could not be updated: %1</source>
        <translation>no s&apos;ha pogut actualitzar l&apos;escena: %1</translation>
    </message>
    <message>
        <source>the centre could not be renamed: %1</source>
        <translation>no s&apos;ha pogut canviar el nom del centre: %1</translation>
    </message>
    <message>
        <source>the classroom could not be renamed: %1</source>
        <translation>no s&apos;ha pogut canviar el nom de l&apos;aula: %1</translation>
    </message>
    <message>
        <source>the scene could not be renamed: %1</source>
        <translation>no s&apos;ha pogut canviar el nom de l&apos;escena: %1</translation>
    </message>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION ha de ser un nombre enter de l&apos;1 al %1</translation>
    </message>
    <message>
        <source>the scene could not be moved: %1</source>
        <translation>no s&apos;ha pogut moure l&apos;escena: %1</translation>
    </message>
    <message>
        <source>store the camera&apos;s position in an existing scene,
which keeps its name and place</source>
        <translation>desa la posició de la càmera en una escena existent,
que conserva el nom i el lloc</translation>
    </message>
    <message>
        <source>rename the last level named: a centre, a
classroom or a scene</source>
        <translation>canvia el nom de l&apos;últim nivell indicat: un centre,
una aula o una escena</translation>
    </message>
    <message>
        <source>move a scene to a place in its classroom
(1 is the first)</source>
        <translation>mou una escena a un lloc de la seva aula
(1 és el primer)</translation>
    </message>
    <message>
        <source>no window runs</source>
        <translation>no hi ha cap finestra en marxa</translation>
    </message>
    <message>
        <source>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</source>
        <translation>la selecció de la finestra (centre, aula, escena,
locked o unlocked; separats per tabulacions) i
els noms de les escenes de l&apos;aula, un per línia</translation>
    </message>
    <message>
        <source>select in the window without moving the camera</source>
        <translation>selecciona a la finestra sense moure la càmera</translation>
    </message>
    <message>
        <source>no camera that can move found</source>
        <translation>no s&apos;ha trobat cap càmera que es pugui moure</translation>
    </message>
    <message>
        <source>the cameras that can move: name, IDs, serial, port, node, moves</source>
        <translation>les càmeres que es poden moure: nom, identificadors, número de sèrie, port, node, moviments</translation>
    </message>
    <message>
        <source>camera: %1</source>
        <translation>càmera: %1</translation>
    </message>
    <message>
        <source>camera %1 is not attached</source>
        <translation>la càmera %1 no està connectada</translation>
    </message>
    <message>
        <source>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</source>
        <translation>serve: un nom amb què els panells arriben a aquest
ordinador (repetible; l&apos;adreça d&apos;escolta i localhost
sempre funcionen)</translation>
    </message>
    <message>
        <source>serve: HTTPS with this certificate (PEM) and
its key</source>
        <translation>serve: HTTPS amb aquest certificat (PEM) i
la seva clau</translation>
    </message>
    <message>
        <source>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</source>
        <translation>--listen, --token-file, --allow-host, --tls-cert i --tls-key són per a serve</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together</source>
        <translation>--tls-cert i --tls-key van junts</translation>
    </message>
    <message>
        <source>cannot serve HTTPS: %1</source>
        <translation>no es pot servir HTTPS: %1</translation>
    </message>
    <message>
        <source>warning: without --tls-cert and --tls-key the token travels in clear over the network</source>
        <translation>avís: sense --tls-cert i --tls-key el testimoni viatja en clar per la xarxa</translation>
    </message>
    <message>
        <source>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</source>
        <translation>l&apos;API HTTP per als panells de l&apos;aula (docs/http-api.md);
--listen ADREÇA:PORT, --token-file FITXER,
--allow-host NOM, --tls-cert FITXER --tls-key FITXER</translation>
    </message>
    <message>
        <source>%1: set to 0 (stopped), not to its default</source>
        <translation>%1: posat a 0 (aturat), no al valor per defecte</translation>
    </message>
    <message>
        <source>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</source>
        <translation>mou com un botó de la finestra, en DELTA; o contínuament a S
(de -1 a 1 de la velocitat de la càmera) durant SECONDS (1, com a màxim 30)</translation>
    </message>
    <message>
        <source>--speed and --for are for move</source>
        <translation>--speed i --for són per a move</translation>
    </message>
    <message>
        <source> (S from -1 to 1, SECONDS above 0 and at most 30)</source>
        <translation> (S de -1 a 1, SECONDS més de 0 i com a màxim 30)</translation>
    </message>
    <message>
        <source>the camera does not offer %1, which continuous moves need</source>
        <translation>la càmera no ofereix %1, que els moviments continus necessiten</translation>
    </message>
    <message>
        <source>the archive commands cannot be loaded: %1</source>
        <translation>no es poden carregar les ordres d&apos;arxiu: %1</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>no es pot executar %1: %2</translation>
    </message>
</context>
<context>
    <name>CompactView</name>
    <message>
        <source>Norq. Vista compacta</source>
        <translation>Norq. Vista compacta</translation>
    </message>
    <message>
        <source>Bloquear movimientos</source>
        <translation>Bloqueja els moviments</translation>
    </message>
    <message>
        <source>Escena elegida</source>
        <translation>Escena triada</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>El aula o espacio «%1» se ha modificado fuera de la aplicación</source>
        <translation>L&apos;aula o espai «%1» s&apos;ha modificat fora de l&apos;aplicació</translation>
    </message>
    <message>
        <source>Se han cargado sus escenas actuales. Repita la operación.</source>
        <translation>S&apos;han carregat les seves escenes actuals. Repetiu l&apos;operació.</translation>
    </message>
    <message>
        <source>Introduzca el nombre del centro</source>
        <translation>Introduïu el nom del centre</translation>
    </message>
    <message>
        <source>No se pudo crear el centro «%1»</source>
        <translation>No s&apos;ha pogut crear el centre «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar el centro «%1»</source>
        <translation>No s&apos;ha pogut eliminar el centre «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nombre del aula o espacio</source>
        <translation>Introduïu el nom de l&apos;aula o espai</translation>
    </message>
    <message>
        <source>No se pudo guardar el aula o espacio «%1»</source>
        <translation>No s&apos;ha pogut desar l&apos;aula o espai «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar el aula o espacio «%1»</source>
        <translation>No s&apos;ha pogut eliminar l&apos;aula o espai «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nombre de la escena</source>
        <translation>Introduïu el nom de l&apos;escena</translation>
    </message>
    <message>
        <source>No se pudo guardar la escena «%1»</source>
        <translation>No s&apos;ha pogut desar l&apos;escena «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar la escena «%1»</source>
        <translation>No s&apos;ha pogut eliminar l&apos;escena «%1»</translation>
    </message>
    <message>
        <source>Movimientos bloqueados</source>
        <translation>Moviments bloquejats</translation>
    </message>
    <message>
        <source>Cámara en «%1»</source>
        <translation>Càmera a «%1»</translation>
    </message>
    <message>
        <source>Cámara movida</source>
        <translation>Càmera moguda</translation>
    </message>
    <message>
        <source>Cámara movida desde «%1»</source>
        <translation>Càmera moguda des de «%1»</translation>
    </message>
    <message>
        <source>¿Seguro que desea actualizar la escena «%1» con la posición actual?</source>
        <translation>Segur que voleu actualitzar l&apos;escena «%1» amb la posició actual?</translation>
    </message>
    <message>
        <source>No se pudo actualizar la escena «%1»</source>
        <translation>No s&apos;ha pogut actualitzar l&apos;escena «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre de la escena</source>
        <translation>Introduïu el nom nou de l&apos;escena</translation>
    </message>
    <message>
        <source>No se pudo renombrar la escena «%1»</source>
        <translation>No s&apos;ha pogut canviar el nom de l&apos;escena «%1»</translation>
    </message>
    <message>
        <source>No se pudo mover la escena «%1»</source>
        <translation>No s&apos;ha pogut moure l&apos;escena «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del aula o espacio</source>
        <translation>Introduïu el nom nou de l&apos;aula o espai</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1»</source>
        <translation>Ja existeix una aula o espai «%1»</translation>
    </message>
    <message>
        <source>No se pudo renombrar el aula o espacio «%1»</source>
        <translation>No s&apos;ha pogut canviar el nom de l&apos;aula o espai «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del centro</source>
        <translation>Introduïu el nom nou del centre</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1»</source>
        <translation>Ja existeix un centre «%1»</translation>
    </message>
    <message>
        <source>No se pudo renombrar el centro «%1»</source>
        <translation>No s&apos;ha pogut canviar el nom del centre «%1»</translation>
    </message>
    <message>
        <source>su escena</source>
        <translation>la seva escena</translation>
    </message>
    <message>
        <source>sus %1 escenas</source>
        <translation>les seves %1 escenes</translation>
    </message>
    <message>
        <source>su aula o espacio</source>
        <translation>la seva aula o espai</translation>
    </message>
    <message>
        <source>sus %1 aulas o espacios</source>
        <translation>les seves %1 aules o espais</translation>
    </message>
    <message>
        <source>El centro «%1», que no tiene aulas ni espacios</source>
        <translation>El centre «%1», que no té aules ni espais</translation>
    </message>
    <message>
        <source>El centro «%1», %2 y %3</source>
        <translation>El centre «%1», %2 i %3</translation>
    </message>
    <message>
        <source>El aula o espacio «%1», que no tiene escenas</source>
        <translation>L&apos;aula o espai «%1», que no té escenes</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» y %2</source>
        <translation>L&apos;aula o espai «%1» i %2</translation>
    </message>
    <message>
        <source>La escena «%1» del aula o espacio «%2»</source>
        <translation>L&apos;escena «%1» de l&apos;aula o espai «%2»</translation>
    </message>
    <message>
        <source>No se pudo deshacer la eliminación</source>
        <translation>No s&apos;ha pogut desfer l&apos;eliminació</translation>
    </message>
    <message>
        <source>El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»</source>
        <translation>El nom d&apos;un centre o d&apos;una aula o espai no pot contenir «/» ni «.»</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el centro?</source>
        <translation>Segur que voleu eliminar el centre?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el aula o espacio?</source>
        <translation>Segur que voleu eliminar l&apos;aula o espai?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar la escena?</source>
        <translation>Segur que voleu eliminar l&apos;escena?</translation>
    </message>
    <message>
        <source>Cámara no detectada</source>
        <translation>Càmera no detectada</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» se ha modificado desde la eliminación</source>
        <translation>L&apos;aula o espai «%1» s&apos;ha modificat des de l&apos;eliminació</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un centro «%1»</source>
        <translation>Torna a existir un centre «%1»</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un aula o espacio «%1»</source>
        <translation>Torna a existir una aula o espai «%1»</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Ja existeix un centre «%1», que només es diferencia en majúscules i minúscules</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Ja existeix una aula o espai «%1», que només es diferencia en majúscules i minúscules</translation>
    </message>
    <message>
        <source>En Windows y macOS los dos nombres serían uno solo.</source>
        <translation>A Windows i macOS els dos noms serien un de sol.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a camera&apos;s name, %2 what the line says of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>La cámara de «%1» no está conectada</source>
        <translation>La càmera de «%1» no està connectada</translation>
    </message>
    <message>
        <source>La escena se guardó con la cámara %1, que no está conectada. No se ha movido ninguna cámara.</source>
        <translation>L&apos;escena es va desar amb la càmera %1, que no està connectada. No s&apos;ha mogut cap càmera.</translation>
    </message>
    <message>
        <source>Cámara en movimiento</source>
        <translation>Càmera en moviment</translation>
    </message>
</context>
<context>
    <name>ControlClient</name>
    <message>
        <source>the window took the request but did not answer</source>
        <translation>la finestra ha rebut la petició però no ha respost</translation>
    </message>
    <message>
        <source>the window&apos;s answer is not JSON</source>
        <translation>la resposta de la finestra no és JSON</translation>
    </message>
    <message>
        <source>the window was not asked: %1</source>
        <translation>no s&apos;ha preguntat a la finestra: %1</translation>
    </message>
    <message>
        <source>the control socket is not this user&apos;s window&apos;s</source>
        <translation>el sòcol de control no és de la finestra d&apos;aquest usuari</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>no es pot comprovar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 no és una carpeta privada d&apos;aquest usuari</translation>
    </message>
    <message>
        <source>a window owns the camera and cannot be asked</source>
        <translation>una finestra té la càmera i no se li pot demanar</translation>
    </message>
</context>
<context>
    <name>DesktopIdentity</name>
    <message>
        <source>Norq. Control de cámara</source>
        <translation>Norq. Control de càmera</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirma</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>HOME is not set</source>
        <translation>HOME no està definit</translation>
    </message>
    <message>
        <source>HOME is not an absolute path (%1)</source>
        <translation>HOME no és un camí absolut (%1)</translation>
    </message>
    <message>
        <source>there is no documents folder</source>
        <translation>no hi ha carpeta de documents</translation>
    </message>
</context>
<context>
    <name>HomeFolderCheck</name>
    <message>
        <source>No se encuentra la carpeta de documentos</source>
        <translation>No es troba la carpeta de documents</translation>
    </message>
    <message>
        <source>Las escenas se guardan en la carpeta de documentos del usuario, y no se puede saber cuál es: %1. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Les escenes es desen a la carpeta de documents de l&apos;usuari, i no es pot saber quina és: %1. L&apos;aplicació es tancarà quan premeu D&apos;acord</translation>
    </message>
</context>
<context>
    <name>InformationPages</name>
    <message>
        <source>Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales para la teledocencia y la interacción con los sistemas multimedia del aula.</source>
        <translation>Norq. Control de càmera és una aplicació de Norq Sistemas Audiovisuales per a la teledocència i la interacció amb els sistemes multimèdia de l&apos;aula.</translation>
    </message>
    <message>
        <source>Para mas información, contacte con </source>
        <translation>Per a més informació, poseu-vos en contacte amb </translation>
    </message>
    <message>
        <source>Versión </source>
        <translation>Versió </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Importar escenas…</source>
        <translation>&amp;Importa escenes…</translation>
    </message>
    <message>
        <source>&amp;Exportar escenas…</source>
        <translation>&amp;Exporta escenes…</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Cámara</source>
        <translation>&amp;Càmera</translation>
    </message>
    <message>
        <source>&amp;Izquierda</source>
        <translation>&amp;Esquerra</translation>
    </message>
    <message>
        <source>&amp;Derecha</source>
        <translation>&amp;Dreta</translation>
    </message>
    <message>
        <source>A&amp;rriba</source>
        <translation>&amp;Amunt</translation>
    </message>
    <message>
        <source>A&amp;bajo</source>
        <translation>A&amp;vall</translation>
    </message>
    <message>
        <source>A&amp;cercar</source>
        <translation>A&amp;propa</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>A&amp;llunya</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Página web de &amp;Norq</source>
        <translation>Pàgina web de &amp;Norq</translation>
    </message>
    <message>
        <source>Página web de formación &amp;multimodal</source>
        <translation>Pàgina web de formació &amp;multimodal</translation>
    </message>
    <message>
        <source>&amp;Acerca de Norq. Control de cámara</source>
        <translation>&amp;Quant a Norq. Control de càmera</translation>
    </message>
    <message>
        <source>Bloquear &amp;movimientos</source>
        <translation>Bloqueja els &amp;moviments</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>Vista &amp;compacta</source>
        <translation>Vista &amp;compacta</translation>
    </message>
    <message>
        <source>Cámara en &amp;uso</source>
        <translation>&amp;Càmera en ús</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>Vel&amp;ocitat</translation>
    </message>
    <message>
        <source>&amp;Lenta</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Rápida</source>
        <translation>&amp;Ràpida</translation>
    </message>
</context>
<context>
    <name>MovementButtons</name>
    <message>
        <source>Arriba</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Mover la cámara hacia arriba</source>
        <translation>Mou la càmera cap amunt</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la izquierda</source>
        <translation>Mou la càmera cap a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la derecha</source>
        <translation>Mou la càmera cap a la dreta</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>Mover la cámara hacia abajo</source>
        <translation>Mou la càmera cap avall</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Apropa</translation>
    </message>
    <message>
        <source>Acercar la imagen</source>
        <translation>Apropa la imatge</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Allunya</translation>
    </message>
    <message>
        <source>Alejar la imagen</source>
        <translation>Allunya la imatge</translation>
    </message>
</context>
<context>
    <name>PanelPage</name>
    <message>
        <source>Mando de la cámara</source>
        <translation>Comandament de la càmera</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Escenes</translation>
    </message>
    <message>
        <source>Mover la cámara</source>
        <translation>Mou la càmera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Este aula o espacio no tiene escenas</source>
        <translation>Aquesta aula o espai no té escenes</translation>
    </message>
    <message>
        <source>Clave de acceso</source>
        <translation>Clau d&apos;accés</translation>
    </message>
    <message>
        <source>La clave está en el ordenador del aula, en el archivo que indicó norq-camctl serve.</source>
        <translation>La clau és a l&apos;ordinador de l&apos;aula, al fitxer que va indicar norq-camctl serve.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Olvidar la clave</source>
        <translation>Oblida la clau</translation>
    </message>
    <message>
        <source>La clave no es válida</source>
        <translation>La clau no és vàlida</translation>
    </message>
    <message>
        <source>Sin conexión con el ordenador del aula</source>
        <translation>Sense connexió amb l&apos;ordinador de l&apos;aula</translation>
    </message>
    <message>
        <source>El bloqueo solo funciona con la ventana abierta</source>
        <translation>El bloqueig només funciona amb la finestra oberta</translation>
    </message>
    <message>
        <source>No se pudo: %1</source>
        <translation>No s&apos;ha pogut: %1</translation>
    </message>
</context>
<context>
    <name>PanelTls</name>
    <message>
        <source>this Qt has no TLS support</source>
        <translation>aquest Qt no té suport de TLS</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 no conté cap certificat PEM</translation>
    </message>
    <message>
        <source>%1 holds no unencrypted RSA or EC key in PEM</source>
        <translation>%1 no conté cap clau RSA o EC sense xifrar en PEM</translation>
    </message>
</context>
<context>
    <name>PanelToken</name>
    <message>
        <source>other users may read it (chmod 600 it)</source>
        <translation>altres usuaris el poden llegir (feu-hi chmod 600)</translation>
    </message>
    <message>
        <source>it holds fewer than %1 characters</source>
        <translation>té menys de %1 caràcters</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>it holds a blank or control character, which a client cannot send</source>
        <translation>conté un espai en blanc o un caràcter de control, que un client no pot enviar</translation>
    </message>
</context>
<context>
    <name>PickerRow</name>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Añadir centro</source>
        <translation>Afegeix un centre</translation>
    </message>
    <message>
        <source>Eliminar centro</source>
        <translation>Elimina el centre</translation>
    </message>
    <message>
        <source>Crea un centro con el nombre que escriba</source>
        <translation>Crea un centre amb el nom que escriviu</translation>
    </message>
    <message>
        <source>Elimina el centro elegido con todas sus aulas y escenas</source>
        <translation>Elimina el centre triat amb totes les seves aules i escenes</translation>
    </message>
    <message>
        <source>Aula/Espacio</source>
        <translation>Aula/Espai</translation>
    </message>
    <message>
        <source>Añadir aula o espacio</source>
        <translation>Afegeix una aula o espai</translation>
    </message>
    <message>
        <source>Eliminar aula o espacio</source>
        <translation>Elimina l&apos;aula o espai</translation>
    </message>
    <message>
        <source>Crea en el centro elegido un aula o espacio con el nombre que escriba</source>
        <translation>Crea al centre triat una aula o espai amb el nom que escriviu</translation>
    </message>
    <message>
        <source>Elimina el aula o espacio elegido con todas sus escenas</source>
        <translation>Elimina l&apos;aula o espai triat amb totes les seves escenes</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Añadir escena</source>
        <translation>Afegeix una escena</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Elimina l&apos;escena</translation>
    </message>
    <message>
        <source>Guarda la posición actual de la cámara como una escena nueva</source>
        <translation>Desa la posició actual de la càmera com a escena nova</translation>
    </message>
    <message>
        <source>Elimina la escena elegida</source>
        <translation>Elimina l&apos;escena triada</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>PositionService</name>
    <message>
        <source>Error en la comunicación con la cámara</source>
        <translation>Error en la comunicació amb la càmera</translation>
    </message>
    <message>
        <source>No se detecta la cámara. La aplicación sigue abierta y volverá a usarla en cuanto se conecte de nuevo.</source>
        <translation>No es detecta la càmera. L&apos;aplicació continua oberta i la tornarà a fer servir quan es torni a connectar.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Drecera</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconegut</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Pàg</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pàg</translation>
    </message>
</context>
<context>
    <name>QtToolkit</name>
    <message>
        <source>No se ha podido abrir la página web</source>
        <translation>No s&apos;ha pogut obrir la pàgina web</translation>
    </message>
    <message>
        <source>Copie esta dirección en su navegador:</source>
        <translation>Copieu aquesta adreça al vostre navegador:</translation>
    </message>
</context>
<context>
    <name>SceneArchive</name>
    <message>
        <source>no se puede leer %1: %2</source>
        <translation>no es pot llegir %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un registro de importación válido</source>
        <translation>%1 no és un registre d&apos;importació vàlid</translation>
    </message>
    <message>
        <source>no se puede terminar la importación anterior en %1: %2</source>
        <translation>no es pot acabar la importació anterior a %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>no es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1: %2</source>
        <translation>no es pot escriure a la carpeta %1: %2</translation>
    </message>
    <message>
        <source>no se puede borrar %1</source>
        <translation>no es pot esborrar %1</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre UTF-8 válido</source>
        <translation>l&apos;entrada %1 no té un nom UTF-8 vàlid</translation>
    </message>
    <message>
        <source>la entrada %1 tiene caracteres de control en su nombre</source>
        <translation>l&apos;entrada %1 té caràcters de control al nom</translation>
    </message>
    <message>
        <source>la entrada %1 es un enlace simbólico</source>
        <translation>l&apos;entrada %1 és un enllaç simbòlic</translation>
    </message>
    <message>
        <source>la entrada %1 es un fichero especial</source>
        <translation>l&apos;entrada %1 és un fitxer especial</translation>
    </message>
    <message>
        <source>la entrada %1 tiene una ruta absoluta</source>
        <translation>l&apos;entrada %1 té una ruta absoluta</translation>
    </message>
    <message>
        <source>la entrada %1 sale de la carpeta de escenas</source>
        <translation>l&apos;entrada %1 surt de la carpeta d&apos;escenes</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre de fichero válido</source>
        <translation>l&apos;entrada %1 no té un nom de fitxer vàlid</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre que empieza o acaba en un espacio</source>
        <translation>l&apos;entrada %1 té un nom que comença o acaba amb un espai</translation>
    </message>
    <message>
        <source>el archivo está dañado (%1)</source>
        <translation>l&apos;arxiu està malmès (%1)</translation>
    </message>
    <message>
        <source>el archivo está dañado (su directorio central es incoherente)</source>
        <translation>l&apos;arxiu està malmès (el seu directori central és incoherent)</translation>
    </message>
    <message>
        <source>la entrada %1 está cifrada</source>
        <translation>l&apos;entrada %1 està xifrada</translation>
    </message>
    <message>
        <source>la entrada %1 ocuparía más de 8 MiB al descomprimirla</source>
        <translation>l&apos;entrada %1 ocuparia més de 8 MiB en descomprimir-la</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>l&apos;arxiu està buit</translation>
    </message>
    <message>
        <source>el archivo tiene más de %1 entradas</source>
        <translation>l&apos;arxiu té més de %1 entrades</translation>
    </message>
    <message>
        <source>el archivo ocuparía más de %1 MiB al descomprimirlo</source>
        <translation>l&apos;arxiu ocuparia més de %1 MiB en descomprimir-lo</translation>
    </message>
    <message>
        <source>la entrada %1 está fuera de la carpeta «%2» que tienen las demás</source>
        <translation>l&apos;entrada %1 és fora de la carpeta «%2», on són totes les altres</translation>
    </message>
    <message>
        <source>la entrada %1 está más honda que un aula de un centro</source>
        <translation>l&apos;entrada %1 és més endins que una aula d&apos;un centre</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 son el mismo nombre</source>
        <translation>les entrades %1 i %2 tenen el mateix nom</translation>
    </message>
    <message>
        <source>no se puede leer la carpeta %1</source>
        <translation>no es pot llegir la carpeta %1</translation>
    </message>
    <message>
        <source>%1 no tiene un nombre UTF-8 válido; cámbielo de nombre para exportarlo</source>
        <translation>%1 no té un nom UTF-8 vàlid; canvieu-li el nom per exportar-lo</translation>
    </message>
    <message>
        <source>%1 es un enlace a %2, fuera de la carpeta de escenas; la exportación no sigue enlaces fuera de ella</source>
        <translation>%1 és un enllaç a %2, fora de la carpeta d&apos;escenes; l&apos;exportació no segueix enllaços fora d&apos;aquesta carpeta</translation>
    </message>
    <message>
        <source>%1 no es ni un fichero ni una carpeta</source>
        <translation>%1 no és ni un fitxer ni una carpeta</translation>
    </message>
    <message>
        <source>no se puede añadir %1 al archivo zip: %2</source>
        <translation>no es pot afegir %1 a l&apos;arxiu zip: %2</translation>
    </message>
    <message>
        <source>no se encuentra la carpeta de escenas %1</source>
        <translation>no es troba la carpeta d&apos;escenes %1</translation>
    </message>
    <message>
        <source>el archivo %1 quedaría dentro de la carpeta de escenas; elija otra carpeta</source>
        <translation>l&apos;arxiu %1 quedaria dins de la carpeta d&apos;escenes; trieu una altra carpeta</translation>
    </message>
    <message>
        <source>no se puede escribir %1: no es un fichero normal</source>
        <translation>no es pot escriure %1: no és un fitxer normal</translation>
    </message>
    <message>
        <source>el archivo está dividido en varias partes; únalo con «zip -s 0» y vuelva a importarlo</source>
        <translation>l&apos;arxiu està dividit en diverses parts; ajunteu-lo amb «zip -s 0» i torneu a importar-lo</translation>
    </message>
    <message>
        <source>%1 no es un archivo zip, o está incompleto</source>
        <translation>%1 no és un arxiu zip, o està incomplet</translation>
    </message>
    <message>
        <source>no se puede escribir la entrada %1 en el disco: %2</source>
        <translation>no es pot escriure l&apos;entrada %1 al disc: %2</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (%2)</source>
        <translation>l&apos;entrada %1 està malmesa (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene el tamaño que declara</source>
        <translation>l&apos;entrada %1 no té la mida que declara</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <translation>%1 no és una carpeta</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas y no es una carpeta</source>
        <translation>%1 ja existeix a la carpeta d&apos;escenes i no és una carpeta</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas como carpeta</source>
        <translation>%1 ja existeix a la carpeta d&apos;escenes com a carpeta</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1</source>
        <translation>no es pot escriure a la carpeta %1</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1</source>
        <translation>no es pot crear la carpeta %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file, folder or entry name inside a reason</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>«%1…%2»</source>
        <extracomment>A long name cut in the middle: its beginning and its end</extracomment>
        <translation>«%1…%2»</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>no es pot crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>no se pueden escribir en el disco los ficheros importados: %1</source>
        <translation>no es poden escriure al disc els fitxers importats: %1</translation>
    </message>
    <message>
        <source>no se puede poner %1 en la carpeta de escenas: %2</source>
        <translation>no es pot posar %1 a la carpeta d&apos;escenes: %2</translation>
    </message>
    <message>
        <source>no se puede leer su final</source>
        <translation>no se&apos;n pot llegir el final</translation>
    </message>
    <message>
        <source>no tiene directorio central</source>
        <translation>no té directori central</translation>
    </message>
    <message>
        <source>falta el localizador ZIP64</source>
        <translation>hi falta el localitzador ZIP64</translation>
    </message>
    <message>
        <source>falta el final ZIP64 del directorio</source>
        <translation>hi falta el final ZIP64 del directori</translation>
    </message>
    <message>
        <source>no se puede leer %1</source>
        <translation>no es pot llegir %1</translation>
    </message>
    <message>
        <source>el directorio central no cabe en el archivo</source>
        <translation>el directori central no cap a l&apos;arxiu</translation>
    </message>
    <message>
        <source>el directorio central está cortado</source>
        <translation>el directori central està tallat</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (campos extra)</source>
        <translation>l&apos;entrada %1 està malmesa (camps extra)</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (falta su cabecera local)</source>
        <translation>l&apos;entrada %1 està malmesa (hi falta la capçalera local)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene otro nombre en su cabecera local</source>
        <translation>l&apos;entrada %1 té un altre nom a la seva capçalera local</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (sus datos se salen del archivo)</source>
        <translation>l&apos;entrada %1 està malmesa (les seves dades surten de l&apos;arxiu)</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 comparten sus datos</source>
        <translation>les entrades %1 i %2 comparteixen les dades</translation>
    </message>
    <message>
        <source>la entrada %1 no es un fichero de escenas legible (%2)</source>
        <translation>l&apos;entrada %1 no és un fitxer d&apos;escenes llegible (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre de más de %2 bytes, que el disco no admite</source>
        <translation>l&apos;entrada %1 té un nom de més de %2 bytes, que el disc no admet</translation>
    </message>
    <message>
        <source>la entrada %1 quedaría en una ruta de más de %2 bytes, que el sistema no admite</source>
        <translation>l&apos;entrada %1 quedaria en un camí de més de %2 bytes, que el sistema no admet</translation>
    </message>
    <message>
        <source>el directorio central del archivo ocupa más de %1 MiB</source>
        <translation>el directori central de l&apos;arxiu ocupa més de %1 MiB</translation>
    </message>
    <message>
        <source>la entrada %1 se expandiría más de %2 veces al descomprimirla</source>
        <translation>l&apos;entrada %1 s&apos;expandiria més de %2 vegades en descomprimir-la</translation>
    </message>
    <message>
        <source>el archivo se expandiría más de %1 veces al descomprimirlo</source>
        <translation>l&apos;arxiu s&apos;expandiria més de %1 vegades en descomprimir-lo</translation>
    </message>
    <message>
        <source>la importación no aceptaría el archivo: %1</source>
        <translation>la importació no acceptaria l&apos;arxiu: %1</translation>
    </message>
    <message>
        <source>%1 ha cambiado mientras se exportaba</source>
        <translation>%1 ha canviat mentre s&apos;exportava</translation>
    </message>
</context>
<context>
    <name>SceneImportExport</name>
    <message>
        <source>Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?</source>
        <translation>Ja existeix un fitxer anomenat «%1» en aquesta carpeta. Voleu reemplaçar-lo?</translation>
    </message>
    <message>
        <source>Exportación</source>
        <translation>Exportació</translation>
    </message>
    <message>
        <source>No se han podido exportar las escenas: %1.</source>
        <translation>No s&apos;han pogut exportar les escenes: %1.</translation>
    </message>
    <message>
        <source>Importación</source>
        <translation>Importació</translation>
    </message>
    <message>
        <source>Importación realizada con éxito. Por favor REINICIE la aplicación.</source>
        <translation>La importació s&apos;ha fet correctament. Si us plau, REINICIEU l&apos;aplicació.</translation>
    </message>
    <message>
        <source>La importación se ha interrumpido: %1. Algunas escenas ya se habían importado.</source>
        <translation>La importació s&apos;ha interromput: %1. Algunes escenes ja s&apos;havien importat.</translation>
    </message>
    <message>
        <source>No se han podido importar las escenas: %1. No se ha cambiado ninguna escena.</source>
        <translation>No s&apos;han pogut importar les escenes: %1. No s&apos;ha canviat cap escena.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Reemplaça</translation>
    </message>
    <message>
        <source>AVISO IMPORTANTE</source>
        <translation>AVÍS IMPORTANT</translation>
    </message>
    <message>
        <source>El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la importación se realice correctamente.</source>
        <translation>El fitxer que s&apos;ha d&apos;importar ha de ser a la carpeta de BAIXADES perquè la importació es faci correctament.</translation>
    </message>
    <message>
        <source>Escoge un fichero de escenas</source>
        <translation>Trieu un fitxer d&apos;escenes</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Atenció, les escenes es podrien sobreescriure si tenen el mateix nom</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>No s&apos;ha pogut acabar la importació anterior: %1.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo de escenas: elija un fichero .prs o .zip.</source>
        <translation>«%1» no és un arxiu d&apos;escenes: trieu un fitxer .prs o .zip.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>Escena &amp;següent</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>Escena &amp;anterior</translation>
    </message>
    <message>
        <source>E&amp;scenas</source>
        <translation>E&amp;scenes</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>l&apos;aula o espai «%1» ja no és al magatzem d&apos;escenes</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>l&apos;aula o espai «%1» ja és al magatzem d&apos;escenes</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>l&apos;escena «%1» ja no és al magatzem d&apos;escenes</translation>
    </message>
    <message>
        <source>%1 cannot be read, so it is left as it is: %2</source>
        <translation>no es pot llegir %1, així que es deixa tal com és: %2</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>another program kept the scene store locked for %1 s (%2); nothing was written</source>
        <translation>un altre programa ha mantingut bloquejat el magatzem d&apos;escenes durant %1 s (%2); no s&apos;ha escrit res</translation>
    </message>
</context>
<context>
    <name>StoreTrash</name>
    <message>
        <source>there is nothing to undo</source>
        <translation>no hi ha res a desfer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the store again</source>
        <translation>«%1» torna a ser al magatzem d&apos;escenes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>«%1» ha canviat des d&apos;aleshores</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espai al dispositiu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>S&apos;ha excedit la quota de disc</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de fitxers de només lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permís denegat</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operació no permesa</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fitxer massa llarg</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existeix el fitxer o la carpeta</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>No es pot moure entre dispositius diferents</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El fitxer ja existeix</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No és una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>És una carpeta</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>La carpeta no és buida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fitxer massa gran</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error d&apos;entrada/sortida</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>El dispositiu o recurs està ocupat</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Massa nivells d&apos;enllaços simbòlics</translation>
    </message>
</context>
<context>
    <name>UpkeepActions</name>
    <message>
        <source>&amp;Renombrar escena…</source>
        <translation>&amp;Canvia el nom de l&apos;escena…</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>&amp;Puja</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>&amp;Baixa</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Canvia el nom del c&amp;entre…</translation>
    </message>
    <message>
        <source>Ac&amp;tualizar con la posición actual</source>
        <translation>Ac&amp;tualitza amb la posició actual</translation>
    </message>
    <message>
        <source>Renombrar au&amp;la o espacio…</source>
        <translation>Canvia el nom de l&apos;a&amp;ula o espai…</translation>
    </message>
</context>
<context>
    <name>UsbFailure</name>
    <message>
        <source>the camera refused the request</source>
        <translation>la càmera ha rebutjat la petició</translation>
    </message>
    <message>
        <source>camera unplugged</source>
        <translation>càmera desconnectada</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no hi ha hagut resposta a temps</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>no hi ha hagut resposta en %1 s</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>no hi ha hagut resposta en %1 ms</translation>
    </message>
    <message>
        <source>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</source>
        <translation>permís denegat a %1: afegiu el vostre usuari al grup video (sudo usermod -aG video $USER) i torneu a iniciar la sessió</translation>
    </message>
    <message>
        <source>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</source>
        <translation>permís denegat a %1: instal·leu la regla udev 70-norq-camera.rules i torneu a connectar la càmera</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permís denegat</translation>
    </message>
    <message>
        <source>the camera is busy (%1): another program or driver holds it</source>
        <translation>la càmera està ocupada (%1): la té un altre programa o controlador</translation>
    </message>
    <message>
        <source>the camera is busy: another program or driver holds it</source>
        <translation>la càmera està ocupada: la té un altre programa o controlador</translation>
    </message>
    <message>
        <source>the request failed on %1</source>
        <translation>la petició ha fallat a %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la petició ha fallat</translation>
    </message>
</context>
<context>
    <name>remote::ControlServer</name>
    <message>
        <source>No control socket: %1 is not a private folder of this user</source>
        <translation>No hi ha sòcol de control: %1 no és una carpeta privada d&apos;aquest usuari</translation>
    </message>
    <message>
        <source>Another window already answers norq-camctl; this one does not</source>
        <translation>Una altra finestra ja respon a norq-camctl; aquesta no</translation>
    </message>
    <message>
        <source>No control socket: %1</source>
        <translation>No hi ha sòcol de control: %1</translation>
    </message>
</context>
</TS>
