<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
<context>
    <name>AppDelegate</name>
    <message>
        <source> — bloqueada</source>
        <translation> — bloqueada</translation>
    </message>
    <message>
        <source>the window is showing a dialog</source>
        <translation>a xanela está a amosar un diálogo</translation>
    </message>
    <message>
        <source>The camera cannot be claimed for this window: %1</source>
        <translation>Esta xanela non pode reservar a cámara: %1</translation>
    </message>
</context>
<context>
    <name>Camctl</name>
    <message>
        <source>%1 classroom file</source>
        <translation>%1 ficheiro de aula</translation>
    </message>
    <message>
        <source>%1 classroom files</source>
        <translation>%1 ficheiros de aula</translation>
    </message>
    <message>
        <source>the standard input holds more than %1 MiB, which is no scene archive</source>
        <translation>a entrada estándar ten máis de %1 MiB, polo que non é un arquivo de escenas</translation>
    </message>
    <message>
        <source>export failed: %1</source>
        <translation>fallou a exportación: %1</translation>
    </message>
    <message>
        <source>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</source>
        <translation>a saída estándar é un terminal; redirixa a saída a un ficheiro ou a unha canalización, ou indique un FILE</translation>
    </message>
    <message>
        <source>exported %1 from %2 to %3</source>
        <translation>exportáronse %1 de %2 a %3</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>non se pode escribir na saída estándar: %1</translation>
    </message>
    <message>
        <source>exported %1 from %2 to the standard output</source>
        <translation>exportáronse %1 de %2 á saída estándar</translation>
    </message>
    <message>
        <source>import failed: %1</source>
        <translation>fallou a importación: %1</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>non se pode ler a entrada estándar: %1</translation>
    </message>
    <message>
        <source>the scene store is unchanged</source>
        <translation>o almacén de escenas non cambiou</translation>
    </message>
    <message>
        <source>some files were already replaced; export the store to check it</source>
        <translation>algúns ficheiros xa se substituíron; exporte o almacén para comprobalo</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>importáronse %1 en %2</translation>
    </message>
    <message>
        <source>the whole scene store as a .prs archive
(FILE - : to stdout)</source>
        <translation>todo o almacén de escenas como arquivo .prs
(FILE - : á saída estándar)</translation>
    </message>
    <message>
        <source>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</source>
        <translation>desempaqueta un arquivo .prs no almacén de escenas
e substitúe as aulas co mesmo nome
(FILE - : da entrada estándar)</translation>
    </message>
    <message>
        <source>not a UVC camera: %1</source>
        <translation>non é unha cámara UVC: %1</translation>
    </message>
    <message>
        <source>no UVC camera with serial number %1</source>
        <translation>non hai ningunha cámara UVC co número de serie %1</translation>
    </message>
    <message>
        <source>no camera found</source>
        <translation>non se atopou ningunha cámara</translation>
    </message>
    <message>
        <source>unknown control: %1</source>
        <translation>control descoñecido: %1</translation>
    </message>
    <message>
        <source>controls:</source>
        <translation>controis:</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>non se pode acceder a %1: %2</translation>
    </message>
    <message>
        <source>the camera does not offer %1</source>
        <translation>a cámara non ofrece %1</translation>
    </message>
    <message>
        <source>no UVC camera found</source>
        <translation>non se atopou ningunha cámara UVC</translation>
    </message>
    <message>
        <source>advertised but refused: %1: %2</source>
        <translation>anunciado pero rexeitado: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>non se pode ler %1: %2</translation>
    </message>
    <message>
        <source>the camera&apos;s value of %1 does not print</source>
        <translation>o valor de %1 da cámara non se pode mostrar</translation>
    </message>
    <message>
        <source>not a value for %1: %2</source>
        <translation>non é un valor para %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>non se pode escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 has no default to reset to</source>
        <translation>%1 non ten ningún valor predeterminado ao que restablecelo</translation>
    </message>
    <message>
        <source>cannot reset %1: %2</source>
        <translation>non se pode restablecer %1: %2</translation>
    </message>
    <message>
        <source> (a whole number)</source>
        <translation> (un número enteiro)</translation>
    </message>
    <message>
        <source>every UVC camera found</source>
        <translation>todas as cámaras UVC atopadas</translation>
    </message>
    <message>
        <source>the controls the camera offers, with their ranges</source>
        <translation>os controis da cámara, cos seus intervalos</translation>
    </message>
    <message>
        <source>the current value of a control</source>
        <translation>o valor actual dun control</translation>
    </message>
    <message>
        <source>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</source>
        <translation>establece un control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</translation>
    </message>
    <message>
        <source>set a control to its default</source>
        <translation>pon un control no seu valor predeterminado</translation>
    </message>
    <message>
        <source>pan, tilt (position units) and zoom</source>
        <translation>pan, tilt (en unidades de posición) e zoom</translation>
    </message>
    <message>
        <source>no camera 2574:09C0 found</source>
        <translation>non se atopou ningunha cámara 2574:09C0</translation>
    </message>
    <message>
        <source>the camera did not carry out the request</source>
        <translation>a cámara non levou a cabo a petición</translation>
    </message>
    <message>
        <source>the camera did not carry out the request: %1</source>
        <translation>a cámara non levou a cabo a petición: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1: not a number: %2</source>
        <translation>%1: non é un número: %2</translation>
    </message>
    <message>
        <source>%1: not a USB ID: %2</source>
        <translation>%1: non é un identificador USB: %2</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción descoñecida: %1</translation>
    </message>
    <message>
        <source>--vendor-id and --product-id go together</source>
        <translation>--vendor-id e --product-id van xuntos</translation>
    </message>
    <message>
        <source>choose the camera one way: by location, IDs, device or serial</source>
        <translation>escolla a cámara dun só xeito: por localización, identificadores, dispositivo ou número de serie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>ordes:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opcións:</translation>
    </message>
    <message>
        <source>the camera at this USB location</source>
        <translation>a cámara desta localización USB</translation>
    </message>
    <message>
        <source>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</source>
        <translation>a primeira cámara con estes identificadores USB
(hexadecimais como os mostra lsusb, 0x..., ou decimais)</translation>
    </message>
    <message>
        <source>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</source>
        <translation>a cámara de /dev/videoN, /dev/v4l/by-id/...
ou /dev/v4l/by-path/...</translation>
    </message>
    <message>
        <source>the camera with this USB serial number
(each of these for %1)</source>
        <translation>a cámara con este número de serie USB
(cada unha para %1)</translation>
    </message>
    <message>
        <source>one JSON document (UTF-8) instead of text
(for %1)</source>
        <translation>un documento JSON (UTF-8) en lugar de texto
(para %1)</translation>
    </message>
    <message>
        <source>serve: where to listen (127.0.0.1:8470)</source>
        <translation>serve: onde escoitar (127.0.0.1:8470)</translation>
    </message>
    <message>
        <source>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</source>
        <translation>serve: o ficheiro do token de acceso (créase con
0600 se non existe); cómpre para escoitar fóra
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
        <translation>Sen opcións úsase a cámara compatible (2574:09C0). Estado de saída: 0 éxito,
1 non hai cámara ou control (scenes, recall: non se pode listar o cartafol do
  almacén; window, select: non hai ningunha xanela en marcha),
2 erro de uso (recall, save, update, rename, reorder: non existe o centro,
  a aula ou a escena; rename: o nome novo xa está en uso ou non é un nome),
3 a cámara rexeitou a petición ou o valor non se puido interpretar,
4 non se puido escribir o arquivo, ou ao importalo rexeitouse ou estaba danado,
5 non se puido gardar a escena (ou o cambio nela),
6 a xanela mostra un diálogo ou non respondeu,
7 a cámara está bloqueada na xanela.
Mentres a xanela está en marcha, recall, move, position, save e update pasan por ela.
A vía de acceso elíxese con NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).
</translation>
    </message>
    <message>
        <source>the last import could not be finished: %1</source>
        <translation>non se puido rematar a última importación: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orde descoñecida: %1</translation>
    </message>
    <message>
        <source>--json is for %1</source>
        <translation>--json é para %1</translation>
    </message>
    <message>
        <source>--location-id, --vendor-id, --product-id, --device and --serial are for %1</source>
        <translation>--location-id, --vendor-id, --product-id, --device e --serial son para %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 non admite argumentos</translation>
    </message>
    <message>
        <source>there is no scene store: %1</source>
        <translation>non hai almacén de escenas: %1</translation>
    </message>
    <message>
        <source>a scene name cannot be empty</source>
        <translation>o nome dunha escena non pode estar baleiro</translation>
    </message>
    <message>
        <source>the scene could not be saved: %1</source>
        <translation>non se puido gardar a escena: %1</translation>
    </message>
    <message>
        <source>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</source>
        <translation>cada escena gardada: centro, aula, escena,
pan, tilt, zoom (separados por tabulacións; unha
tabulación, un salto de liña, un retorno de carro
ou unha barra invertida nun nome escríbese
\t, \n, \r, \\)</translation>
    </message>
    <message>
        <source>drive the camera to a stored scene</source>
        <translation>leva a cámara a unha escena gardada</translation>
    </message>
    <message>
        <source>store the camera&apos;s position as a new scene at the
end of an existing classroom</source>
        <translation>garda a posición da cámara como escena nova ao
final dunha aula existente</translation>
    </message>
    <message>
        <source>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</source>
        <translation>--listen espera ADDRESS:PORT, como 127.0.0.1:8470</translation>
    </message>
    <message>
        <source>listening beyond loopback needs --token-file</source>
        <translation>para escoitar fóra de loopback cómpre --token-file</translation>
    </message>
    <message>
        <source>the token file %1 cannot be used: %2</source>
        <translation>non se pode usar o ficheiro de token %1: %2</translation>
    </message>
    <message>
        <source>a new token is in %1</source>
        <translation>hai un token novo en %1</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>non se pode escoitar en %1: %2</translation>
    </message>
    <message>
        <source>centres: %1</source>
        <translation>centros: %1</translation>
    </message>
    <message>
        <source>classrooms: %1</source>
        <translation>aulas: %1</translation>
    </message>
    <message>
        <source>no centre &quot;%1&quot;</source>
        <translation>non hai ningún centro «%1»</translation>
    </message>
    <message>
        <source>no classroom &quot;%1&quot; in centre &quot;%2&quot;</source>
        <translation>non hai ningunha aula «%1» no centro «%2»</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ningún)</translation>
    </message>
    <message>
        <source>no scene &quot;%1&quot; in classroom &quot;%2&quot; of centre &quot;%3&quot;</source>
        <translation>non hai ningunha escena «%1» na aula «%2» do centro «%3»</translation>
    </message>
    <message>
        <source>scenes: %1</source>
        <translation>escenas: %1</translation>
    </message>
    <message>
        <source>the scene could not be updated: %1</source>
        <translation>non se puido actualizar a escena: %1</translation>
    </message>
    <message>
        <source>the centre could not be renamed: %1</source>
        <translation>non se puido renomear o centro: %1</translation>
    </message>
    <message>
        <source>the classroom could not be renamed: %1</source>
        <translation>non se puido renomear a aula: %1</translation>
    </message>
    <message>
        <source>the scene could not be renamed: %1</source>
        <translation>non se puido renomear a escena: %1</translation>
    </message>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION ten que ser un número enteiro do 1 ao %1</translation>
    </message>
    <message>
        <source>the scene could not be moved: %1</source>
        <translation>non se puido mover a escena: %1</translation>
    </message>
    <message>
        <source>store the camera&apos;s position in an existing scene,
which keeps its name and place</source>
        <translation>garda a posición da cámara nunha escena existente,
que conserva o seu nome e o seu lugar</translation>
    </message>
    <message>
        <source>rename the last level named: a centre, a
classroom or a scene</source>
        <translation>renomea o último nivel indicado: un centro,
unha aula ou unha escena</translation>
    </message>
    <message>
        <source>move a scene to a place in its classroom
(1 is the first)</source>
        <translation>move unha escena a un lugar da súa aula
(1 é o primeiro)</translation>
    </message>
    <message>
        <source>no window runs</source>
        <translation>non hai ningunha xanela en marcha</translation>
    </message>
    <message>
        <source>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</source>
        <translation>a selección da xanela (centro, aula, escena,
locked ou unlocked; separados por tabulacións) e
os nomes das escenas da aula, un por liña</translation>
    </message>
    <message>
        <source>select in the window without moving the camera</source>
        <translation>selecciona na xanela sen mover a cámara</translation>
    </message>
    <message>
        <source>no camera that can move found</source>
        <translation>non se atopou ningunha cámara que se poida mover</translation>
    </message>
    <message>
        <source>the cameras that can move: name, IDs, serial, port, node, moves</source>
        <translation>as cámaras que se poden mover: nome, identificadores, número de serie, porto, nodo, movementos</translation>
    </message>
    <message>
        <source>camera: %1</source>
        <translation>cámara: %1</translation>
    </message>
    <message>
        <source>camera %1 is not attached</source>
        <translation>a cámara %1 non está conectada</translation>
    </message>
    <message>
        <source>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</source>
        <translation>serve: un nome co que os paneis chegan a este
ordenador (repetible; o enderezo de escoita e localhost
sempre funcionan)</translation>
    </message>
    <message>
        <source>serve: HTTPS with this certificate (PEM) and
its key</source>
        <translation>serve: HTTPS con este certificado (PEM) e
a súa chave</translation>
    </message>
    <message>
        <source>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</source>
        <translation>--listen, --token-file, --allow-host, --tls-cert e --tls-key son para serve</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together</source>
        <translation>--tls-cert e --tls-key van xuntos</translation>
    </message>
    <message>
        <source>cannot serve HTTPS: %1</source>
        <translation>non se pode servir HTTPS: %1</translation>
    </message>
    <message>
        <source>warning: without --tls-cert and --tls-key the token travels in clear over the network</source>
        <translation>aviso: sen --tls-cert e --tls-key o testemuño viaxa en claro pola rede</translation>
    </message>
    <message>
        <source>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</source>
        <translation>a API HTTP para os paneis da aula (docs/http-api.md);
--listen ENDEREZO:PORTO, --token-file FICHEIRO,
--allow-host NOME, --tls-cert FICHEIRO --tls-key FICHEIRO</translation>
    </message>
    <message>
        <source>%1: set to 0 (stopped), not to its default</source>
        <translation>%1: posto a 0 (detido), non ao seu valor predeterminado</translation>
    </message>
    <message>
        <source>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</source>
        <translation>move como un botón da xanela, en DELTA; ou de continuo a S
(de -1 a 1 da velocidade da cámara) durante SECONDS (1, como máximo 30)</translation>
    </message>
    <message>
        <source>--speed and --for are for move</source>
        <translation>--speed e --for son para move</translation>
    </message>
    <message>
        <source> (S from -1 to 1, SECONDS above 0 and at most 30)</source>
        <translation> (S de -1 a 1, SECONDS máis de 0 e como máximo 30)</translation>
    </message>
    <message>
        <source>the camera does not offer %1, which continuous moves need</source>
        <translation>a cámara non ofrece %1, que precisan os movementos continuos</translation>
    </message>
    <message>
        <source>the archive commands cannot be loaded: %1</source>
        <translation>non se poden cargar as ordes de arquivo: %1</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>non se pode executar %1: %2</translation>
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
        <translation>Bloquear movementos</translation>
    </message>
    <message>
        <source>Escena elegida</source>
        <translation>Escena escollida</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>El aula o espacio «%1» se ha modificado fuera de la aplicación</source>
        <translation>A aula ou espazo «%1» modificouse fóra da aplicación</translation>
    </message>
    <message>
        <source>Se han cargado sus escenas actuales. Repita la operación.</source>
        <translation>Cargáronse as súas escenas actuais. Repita a operación.</translation>
    </message>
    <message>
        <source>Introduzca el nombre del centro</source>
        <translation>Introduza o nome do centro</translation>
    </message>
    <message>
        <source>No se pudo crear el centro «%1»</source>
        <translation>Non se puido crear o centro «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar el centro «%1»</source>
        <translation>Non se puido eliminar o centro «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nombre del aula o espacio</source>
        <translation>Introduza o nome da aula ou espazo</translation>
    </message>
    <message>
        <source>No se pudo guardar el aula o espacio «%1»</source>
        <translation>Non se puido gardar a aula ou espazo «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar el aula o espacio «%1»</source>
        <translation>Non se puido eliminar a aula ou espazo «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nombre de la escena</source>
        <translation>Introduza o nome da escena</translation>
    </message>
    <message>
        <source>No se pudo guardar la escena «%1»</source>
        <translation>Non se puido gardar a escena «%1»</translation>
    </message>
    <message>
        <source>No se pudo eliminar la escena «%1»</source>
        <translation>Non se puido eliminar a escena «%1»</translation>
    </message>
    <message>
        <source>Movimientos bloqueados</source>
        <translation>Movementos bloqueados</translation>
    </message>
    <message>
        <source>Cámara en «%1»</source>
        <translation>Cámara en «%1»</translation>
    </message>
    <message>
        <source>Cámara movida</source>
        <translation>Cámara movida</translation>
    </message>
    <message>
        <source>Cámara movida desde «%1»</source>
        <translation>Cámara movida desde «%1»</translation>
    </message>
    <message>
        <source>¿Seguro que desea actualizar la escena «%1» con la posición actual?</source>
        <translation>Seguro que desexa actualizar a escena «%1» coa posición actual?</translation>
    </message>
    <message>
        <source>No se pudo actualizar la escena «%1»</source>
        <translation>Non se puido actualizar a escena «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre de la escena</source>
        <translation>Introduza o novo nome da escena</translation>
    </message>
    <message>
        <source>No se pudo renombrar la escena «%1»</source>
        <translation>Non se puido renomear a escena «%1»</translation>
    </message>
    <message>
        <source>No se pudo mover la escena «%1»</source>
        <translation>Non se puido mover a escena «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del aula o espacio</source>
        <translation>Introduza o novo nome da aula ou espazo</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1»</source>
        <translation>Xa existe unha aula ou espazo «%1»</translation>
    </message>
    <message>
        <source>No se pudo renombrar el aula o espacio «%1»</source>
        <translation>Non se puido renomear a aula ou espazo «%1»</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del centro</source>
        <translation>Introduza o novo nome do centro</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1»</source>
        <translation>Xa existe un centro «%1»</translation>
    </message>
    <message>
        <source>No se pudo renombrar el centro «%1»</source>
        <translation>Non se puido renomear o centro «%1»</translation>
    </message>
    <message>
        <source>su escena</source>
        <translation>a súa escena</translation>
    </message>
    <message>
        <source>sus %1 escenas</source>
        <translation>as súas %1 escenas</translation>
    </message>
    <message>
        <source>su aula o espacio</source>
        <translation>a súa aula ou espazo</translation>
    </message>
    <message>
        <source>sus %1 aulas o espacios</source>
        <translation>as súas %1 aulas ou espazos</translation>
    </message>
    <message>
        <source>El centro «%1», que no tiene aulas ni espacios</source>
        <translation>O centro «%1», que non ten aulas nin espazos</translation>
    </message>
    <message>
        <source>El centro «%1», %2 y %3</source>
        <translation>O centro «%1», %2 e %3</translation>
    </message>
    <message>
        <source>El aula o espacio «%1», que no tiene escenas</source>
        <translation>A aula ou espazo «%1», que non ten escenas</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» y %2</source>
        <translation>A aula ou espazo «%1» e %2</translation>
    </message>
    <message>
        <source>La escena «%1» del aula o espacio «%2»</source>
        <translation>A escena «%1» da aula ou espazo «%2»</translation>
    </message>
    <message>
        <source>No se pudo deshacer la eliminación</source>
        <translation>Non se puido desfacer a eliminación</translation>
    </message>
    <message>
        <source>El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»</source>
        <translation>O nome dun centro ou dunha aula ou espazo non pode conter «/» nin «.»</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el centro?</source>
        <translation>Seguro que desexa eliminar o centro?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el aula o espacio?</source>
        <translation>Seguro que desexa eliminar a aula ou espazo?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar la escena?</source>
        <translation>Seguro que desexa eliminar a escena?</translation>
    </message>
    <message>
        <source>Cámara no detectada</source>
        <translation>Cámara non detectada</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» se ha modificado desde la eliminación</source>
        <translation>A aula ou espazo «%1» modificouse desde a eliminación</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un centro «%1»</source>
        <translation>Xa existe de novo un centro «%1»</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un aula o espacio «%1»</source>
        <translation>Xa existe de novo unha aula ou espazo «%1»</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Xa existe un centro «%1», que só se diferencia en maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Xa existe unha aula ou espazo «%1», que só se diferencia en maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>En Windows y macOS los dos nombres serían uno solo.</source>
        <translation>En Windows e macOS os dous nomes serían un só.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a camera&apos;s name, %2 what the line says of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>La cámara de «%1» no está conectada</source>
        <translation>A cámara de «%1» non está conectada</translation>
    </message>
    <message>
        <source>La escena se guardó con la cámara %1, que no está conectada. No se ha movido ninguna cámara.</source>
        <translation>A escena gardouse coa cámara %1, que non está conectada. Non se moveu ningunha cámara.</translation>
    </message>
    <message>
        <source>Cámara en movimiento</source>
        <translation>Cámara en movemento</translation>
    </message>
</context>
<context>
    <name>ControlClient</name>
    <message>
        <source>the window took the request but did not answer</source>
        <translation>a xanela recibiu a petición pero non respondeu</translation>
    </message>
    <message>
        <source>the window&apos;s answer is not JSON</source>
        <translation>a resposta da xanela non é JSON</translation>
    </message>
    <message>
        <source>the window was not asked: %1</source>
        <translation>non se lle preguntou á xanela: %1</translation>
    </message>
    <message>
        <source>the control socket is not this user&apos;s window&apos;s</source>
        <translation>o socket de control non é da xanela deste usuario</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>non se pode comprobar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 non é un cartafol privado deste usuario</translation>
    </message>
    <message>
        <source>a window owns the camera and cannot be asked</source>
        <translation>unha xanela ten a cámara e non se lle pode pedir</translation>
    </message>
</context>
<context>
    <name>DesktopIdentity</name>
    <message>
        <source>Norq. Control de cámara</source>
        <translation>Norq. Control de cámara</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>HOME is not set</source>
        <translation>HOME non está definido</translation>
    </message>
    <message>
        <source>HOME is not an absolute path (%1)</source>
        <translation>HOME non é unha ruta absoluta (%1)</translation>
    </message>
    <message>
        <source>there is no documents folder</source>
        <translation>non hai cartafol de documentos</translation>
    </message>
</context>
<context>
    <name>HomeFolderCheck</name>
    <message>
        <source>No se encuentra la carpeta de documentos</source>
        <translation>Non se atopa o cartafol de documentos</translation>
    </message>
    <message>
        <source>Las escenas se guardan en la carpeta de documentos del usuario, y no se puede saber cuál es: %1. La aplicación finalizará al pulsar en aceptar</source>
        <translation>As escenas gárdanse no cartafol de documentos do usuario, e non se pode saber cal é: %1. A aplicación pecharase ao premer Aceptar</translation>
    </message>
</context>
<context>
    <name>InformationPages</name>
    <message>
        <source>Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales para la teledocencia y la interacción con los sistemas multimedia del aula.</source>
        <translation>Norq. Control de cámara é unha aplicación de Norq Sistemas Audiovisuales para a teledocencia e a interacción cos sistemas multimedia da aula.</translation>
    </message>
    <message>
        <source>Para mas información, contacte con </source>
        <translation>Para máis información, contacte con </translation>
    </message>
    <message>
        <source>Versión </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Importar escenas…</source>
        <translation>&amp;Importar escenas…</translation>
    </message>
    <message>
        <source>&amp;Exportar escenas…</source>
        <translation>&amp;Exportar escenas…</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>&amp;Cámara</source>
        <translation>&amp;Cámara</translation>
    </message>
    <message>
        <source>&amp;Izquierda</source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message>
        <source>&amp;Derecha</source>
        <translation>&amp;Dereita</translation>
    </message>
    <message>
        <source>A&amp;rriba</source>
        <translation>A&amp;rriba</translation>
    </message>
    <message>
        <source>A&amp;bajo</source>
        <translation>A&amp;baixo</translation>
    </message>
    <message>
        <source>A&amp;cercar</source>
        <translation>A&amp;chegar</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>A&amp;fastar</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>Página web de &amp;Norq</source>
        <translation>Páxina web de &amp;Norq</translation>
    </message>
    <message>
        <source>Página web de formación &amp;multimodal</source>
        <translation>Páxina web de formación &amp;multimodal</translation>
    </message>
    <message>
        <source>&amp;Acerca de Norq. Control de cámara</source>
        <translation>&amp;Acerca de Norq. Control de cámara</translation>
    </message>
    <message>
        <source>Bloquear &amp;movimientos</source>
        <translation>Bloquear &amp;movementos</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Vista &amp;compacta</source>
        <translation>Vista &amp;compacta</translation>
    </message>
    <message>
        <source>Cámara en &amp;uso</source>
        <translation>Cámara en &amp;uso</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Velocidade</translation>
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
        <translation>&amp;Rápida</translation>
    </message>
</context>
<context>
    <name>MovementButtons</name>
    <message>
        <source>Arriba</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Mover la cámara hacia arriba</source>
        <translation>Mover a cámara cara arriba</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la izquierda</source>
        <translation>Mover a cámara cara á esquerda</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la derecha</source>
        <translation>Mover a cámara cara á dereita</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Mover la cámara hacia abajo</source>
        <translation>Mover a cámara cara abaixo</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Achegar</translation>
    </message>
    <message>
        <source>Acercar la imagen</source>
        <translation>Achegar a imaxe</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Alejar la imagen</source>
        <translation>Afastar a imaxe</translation>
    </message>
</context>
<context>
    <name>PanelPage</name>
    <message>
        <source>Mando de la cámara</source>
        <translation>Mando da cámara</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Mover la cámara</source>
        <translation>Mover a cámara</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Este aula o espacio no tiene escenas</source>
        <translation>Esta aula ou espazo non ten escenas</translation>
    </message>
    <message>
        <source>Clave de acceso</source>
        <translation>Clave de acceso</translation>
    </message>
    <message>
        <source>La clave está en el ordenador del aula, en el archivo que indicó norq-camctl serve.</source>
        <translation>A clave está no ordenador da aula, no ficheiro que indicou norq-camctl serve.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Olvidar la clave</source>
        <translation>Esquecer a clave</translation>
    </message>
    <message>
        <source>La clave no es válida</source>
        <translation>A clave non é válida</translation>
    </message>
    <message>
        <source>Sin conexión con el ordenador del aula</source>
        <translation>Sen conexión co ordenador da aula</translation>
    </message>
    <message>
        <source>El bloqueo solo funciona con la ventana abierta</source>
        <translation>O bloqueo só funciona coa xanela aberta</translation>
    </message>
    <message>
        <source>No se pudo: %1</source>
        <translation>Non se puido: %1</translation>
    </message>
</context>
<context>
    <name>PanelTls</name>
    <message>
        <source>this Qt has no TLS support</source>
        <translation>este Qt non ten soporte de TLS</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 non contén ningún certificado PEM</translation>
    </message>
    <message>
        <source>%1 holds no unencrypted RSA or EC key in PEM</source>
        <translation>%1 non contén ningunha chave RSA ou EC sen cifrar en PEM</translation>
    </message>
</context>
<context>
    <name>PanelToken</name>
    <message>
        <source>other users may read it (chmod 600 it)</source>
        <translation>outros usuarios poden lelo (fágalle chmod 600)</translation>
    </message>
    <message>
        <source>it holds fewer than %1 characters</source>
        <translation>ten menos de %1 caracteres</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non é un ficheiro normal</translation>
    </message>
    <message>
        <source>it holds a blank or control character, which a client cannot send</source>
        <translation>contén un espazo en branco ou un carácter de control, que un cliente non pode enviar</translation>
    </message>
</context>
<context>
    <name>PickerRow</name>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Añadir centro</source>
        <translation>Engadir centro</translation>
    </message>
    <message>
        <source>Eliminar centro</source>
        <translation>Eliminar centro</translation>
    </message>
    <message>
        <source>Crea un centro con el nombre que escriba</source>
        <translation>Crea un centro co nome que escriba</translation>
    </message>
    <message>
        <source>Elimina el centro elegido con todas sus aulas y escenas</source>
        <translation>Elimina o centro escollido con todas as súas aulas e escenas</translation>
    </message>
    <message>
        <source>Aula/Espacio</source>
        <translation>Aula/Espazo</translation>
    </message>
    <message>
        <source>Añadir aula o espacio</source>
        <translation>Engadir aula ou espazo</translation>
    </message>
    <message>
        <source>Eliminar aula o espacio</source>
        <translation>Eliminar aula ou espazo</translation>
    </message>
    <message>
        <source>Crea en el centro elegido un aula o espacio con el nombre que escriba</source>
        <translation>Crea no centro escollido unha aula ou espazo co nome que escriba</translation>
    </message>
    <message>
        <source>Elimina el aula o espacio elegido con todas sus escenas</source>
        <translation>Elimina a aula ou espazo escollido con todas as súas escenas</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Añadir escena</source>
        <translation>Engadir escena</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Eliminar escena</translation>
    </message>
    <message>
        <source>Guarda la posición actual de la cámara como una escena nueva</source>
        <translation>Garda a posición actual da cámara como unha escena nova</translation>
    </message>
    <message>
        <source>Elimina la escena elegida</source>
        <translation>Elimina a escena escollida</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Engadir</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PositionService</name>
    <message>
        <source>Error en la comunicación con la cámara</source>
        <translation>Erro na comunicación coa cámara</translation>
    </message>
    <message>
        <source>No se detecta la cámara. La aplicación sigue abierta y volverá a usarla en cuanto se conecte de nuevo.</source>
        <translation>Non se detecta a cámara. A aplicación segue aberta e volverá usala en canto se conecte de novo.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartafol</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Atallo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Descoñecido</translation>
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
        <translation>Maiús</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Páx</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Páx</translation>
    </message>
</context>
<context>
    <name>QtToolkit</name>
    <message>
        <source>No se ha podido abrir la página web</source>
        <translation>Non se puido abrir a páxina web</translation>
    </message>
    <message>
        <source>Copie esta dirección en su navegador:</source>
        <translation>Copie este enderezo no seu navegador:</translation>
    </message>
</context>
<context>
    <name>SceneArchive</name>
    <message>
        <source>no se puede leer %1: %2</source>
        <translation>non se pode ler %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un registro de importación válido</source>
        <translation>%1 non é un rexistro de importación válido</translation>
    </message>
    <message>
        <source>no se puede terminar la importación anterior en %1: %2</source>
        <translation>non se pode rematar a importación anterior en %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>non se pode escribir %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1: %2</source>
        <translation>non se pode escribir no cartafol %1: %2</translation>
    </message>
    <message>
        <source>no se puede borrar %1</source>
        <translation>non se pode borrar %1</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre UTF-8 válido</source>
        <translation>a entrada %1 non ten un nome UTF-8 válido</translation>
    </message>
    <message>
        <source>la entrada %1 tiene caracteres de control en su nombre</source>
        <translation>a entrada %1 ten caracteres de control no nome</translation>
    </message>
    <message>
        <source>la entrada %1 es un enlace simbólico</source>
        <translation>a entrada %1 é unha ligazón simbólica</translation>
    </message>
    <message>
        <source>la entrada %1 es un fichero especial</source>
        <translation>a entrada %1 é un ficheiro especial</translation>
    </message>
    <message>
        <source>la entrada %1 tiene una ruta absoluta</source>
        <translation>a entrada %1 ten unha ruta absoluta</translation>
    </message>
    <message>
        <source>la entrada %1 sale de la carpeta de escenas</source>
        <translation>a entrada %1 sae do cartafol de escenas</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre de fichero válido</source>
        <translation>a entrada %1 non ten un nome de ficheiro válido</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre que empieza o acaba en un espacio</source>
        <translation>a entrada %1 ten un nome que comeza ou remata cun espazo</translation>
    </message>
    <message>
        <source>el archivo está dañado (%1)</source>
        <translation>o arquivo está danado (%1)</translation>
    </message>
    <message>
        <source>el archivo está dañado (su directorio central es incoherente)</source>
        <translation>o arquivo está danado (o seu directorio central é incoherente)</translation>
    </message>
    <message>
        <source>la entrada %1 está cifrada</source>
        <translation>a entrada %1 está cifrada</translation>
    </message>
    <message>
        <source>la entrada %1 ocuparía más de 8 MiB al descomprimirla</source>
        <translation>a entrada %1 ocuparía máis de 8 MiB ao descomprimila</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>o arquivo está baleiro</translation>
    </message>
    <message>
        <source>el archivo tiene más de %1 entradas</source>
        <translation>o arquivo ten máis de %1 entradas</translation>
    </message>
    <message>
        <source>el archivo ocuparía más de %1 MiB al descomprimirlo</source>
        <translation>o arquivo ocuparía máis de %1 MiB ao descomprimilo</translation>
    </message>
    <message>
        <source>la entrada %1 está fuera de la carpeta «%2» que tienen las demás</source>
        <translation>a entrada %1 está fóra do cartafol «%2» no que están as demais</translation>
    </message>
    <message>
        <source>la entrada %1 está más honda que un aula de un centro</source>
        <translation>a entrada %1 está máis funda ca unha aula dun centro</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 son el mismo nombre</source>
        <translation>as entradas %1 e %2 son o mesmo nome</translation>
    </message>
    <message>
        <source>no se puede leer la carpeta %1</source>
        <translation>non se pode ler o cartafol %1</translation>
    </message>
    <message>
        <source>%1 no tiene un nombre UTF-8 válido; cámbielo de nombre para exportarlo</source>
        <translation>%1 non ten un nome UTF-8 válido; cámbielle o nome para exportalo</translation>
    </message>
    <message>
        <source>%1 es un enlace a %2, fuera de la carpeta de escenas; la exportación no sigue enlaces fuera de ella</source>
        <translation>%1 é unha ligazón a %2, fóra do cartafol de escenas; a exportación non segue ligazóns fóra del</translation>
    </message>
    <message>
        <source>%1 no es ni un fichero ni una carpeta</source>
        <translation>%1 non é nin un ficheiro nin un cartafol</translation>
    </message>
    <message>
        <source>no se puede añadir %1 al archivo zip: %2</source>
        <translation>non se pode engadir %1 ao arquivo zip: %2</translation>
    </message>
    <message>
        <source>no se encuentra la carpeta de escenas %1</source>
        <translation>non se atopa o cartafol de escenas %1</translation>
    </message>
    <message>
        <source>el archivo %1 quedaría dentro de la carpeta de escenas; elija otra carpeta</source>
        <translation>o arquivo %1 quedaría dentro do cartafol de escenas; escolla outro cartafol</translation>
    </message>
    <message>
        <source>no se puede escribir %1: no es un fichero normal</source>
        <translation>non se pode escribir %1: non é un ficheiro normal</translation>
    </message>
    <message>
        <source>el archivo está dividido en varias partes; únalo con «zip -s 0» y vuelva a importarlo</source>
        <translation>o arquivo está dividido en varias partes; únao con «zip -s 0» e volva importalo</translation>
    </message>
    <message>
        <source>%1 no es un archivo zip, o está incompleto</source>
        <translation>%1 non é un arquivo zip, ou está incompleto</translation>
    </message>
    <message>
        <source>no se puede escribir la entrada %1 en el disco: %2</source>
        <translation>non se pode escribir a entrada %1 no disco: %2</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (%2)</source>
        <translation>a entrada %1 está danada (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene el tamaño que declara</source>
        <translation>a entrada %1 non ten o tamaño que declara</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <translation>%1 non é un cartafol</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas y no es una carpeta</source>
        <translation>%1 xa existe no cartafol de escenas e non é un cartafol</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas como carpeta</source>
        <translation>%1 xa existe no cartafol de escenas como cartafol</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1</source>
        <translation>non se pode escribir no cartafol %1</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1</source>
        <translation>non se pode crear o cartafol %1</translation>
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
        <translation>non se pode crear o cartafol %1: %2</translation>
    </message>
    <message>
        <source>no se pueden escribir en el disco los ficheros importados: %1</source>
        <translation>non se poden escribir no disco os ficheiros importados: %1</translation>
    </message>
    <message>
        <source>no se puede poner %1 en la carpeta de escenas: %2</source>
        <translation>non se pode poñer %1 no cartafol de escenas: %2</translation>
    </message>
    <message>
        <source>no se puede leer su final</source>
        <translation>non se pode ler o seu final</translation>
    </message>
    <message>
        <source>no tiene directorio central</source>
        <translation>non ten directorio central</translation>
    </message>
    <message>
        <source>falta el localizador ZIP64</source>
        <translation>falta o localizador ZIP64</translation>
    </message>
    <message>
        <source>falta el final ZIP64 del directorio</source>
        <translation>falta o final ZIP64 do directorio</translation>
    </message>
    <message>
        <source>no se puede leer %1</source>
        <translation>non se pode ler %1</translation>
    </message>
    <message>
        <source>el directorio central no cabe en el archivo</source>
        <translation>o directorio central non cabe no arquivo</translation>
    </message>
    <message>
        <source>el directorio central está cortado</source>
        <translation>o directorio central está cortado</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (campos extra)</source>
        <translation>a entrada %1 está danada (campos extra)</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (falta su cabecera local)</source>
        <translation>a entrada %1 está danada (falta a súa cabeceira local)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene otro nombre en su cabecera local</source>
        <translation>a entrada %1 ten outro nome na súa cabeceira local</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (sus datos se salen del archivo)</source>
        <translation>a entrada %1 está danada (os seus datos saen do arquivo)</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 comparten sus datos</source>
        <translation>as entradas %1 e %2 comparten os seus datos</translation>
    </message>
    <message>
        <source>la entrada %1 no es un fichero de escenas legible (%2)</source>
        <translation>a entrada %1 non é un ficheiro de escenas lexible (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre de más de %2 bytes, que el disco no admite</source>
        <translation>a entrada %1 ten un nome de máis de %2 bytes, que o disco non admite</translation>
    </message>
    <message>
        <source>la entrada %1 quedaría en una ruta de más de %2 bytes, que el sistema no admite</source>
        <translation>a entrada %1 quedaría nunha ruta de máis de %2 bytes, que o sistema non admite</translation>
    </message>
    <message>
        <source>el directorio central del archivo ocupa más de %1 MiB</source>
        <translation>o directorio central do arquivo ocupa máis de %1 MiB</translation>
    </message>
    <message>
        <source>la entrada %1 se expandiría más de %2 veces al descomprimirla</source>
        <translation>a entrada %1 expandiríase máis de %2 veces ao descomprimila</translation>
    </message>
    <message>
        <source>el archivo se expandiría más de %1 veces al descomprimirlo</source>
        <translation>o arquivo expandiríase máis de %1 veces ao descomprimilo</translation>
    </message>
    <message>
        <source>la importación no aceptaría el archivo: %1</source>
        <translation>a importación non aceptaría o arquivo: %1</translation>
    </message>
    <message>
        <source>%1 ha cambiado mientras se exportaba</source>
        <translation>%1 cambiou mentres se exportaba</translation>
    </message>
</context>
<context>
    <name>SceneImportExport</name>
    <message>
        <source>Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?</source>
        <translation>Xa existe un ficheiro chamado «%1» nese cartafol. Quere substituílo?</translation>
    </message>
    <message>
        <source>Exportación</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>No se han podido exportar las escenas: %1.</source>
        <translation>Non se puideron exportar as escenas: %1.</translation>
    </message>
    <message>
        <source>Importación</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Importación realizada con éxito. Por favor REINICIE la aplicación.</source>
        <translation>Importación realizada con éxito. Por favor, REINICIE a aplicación.</translation>
    </message>
    <message>
        <source>La importación se ha interrumpido: %1. Algunas escenas ya se habían importado.</source>
        <translation>A importación interrompeuse: %1. Algunhas escenas xa se importaran.</translation>
    </message>
    <message>
        <source>No se han podido importar las escenas: %1. No se ha cambiado ninguna escena.</source>
        <translation>Non se puideron importar as escenas: %1. Non se cambiou ningunha escena.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituír</translation>
    </message>
    <message>
        <source>AVISO IMPORTANTE</source>
        <translation>AVISO IMPORTANTE</translation>
    </message>
    <message>
        <source>El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la importación se realice correctamente.</source>
        <translation>O ficheiro que se vai importar ten que estar no cartafol de DESCARGAS para que a importación se realice correctamente.</translation>
    </message>
    <message>
        <source>Escoge un fichero de escenas</source>
        <translation>Escolla un ficheiro de escenas</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Atención, as escenas poderían sobrescribirse se teñen o mesmo nome</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>Non se puido rematar a importación anterior: %1.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo de escenas: elija un fichero .prs o .zip.</source>
        <translation>«%1» non é un arquivo de escenas: escolla un ficheiro .prs ou .zip.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>Escena &amp;seguinte</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>Escena &amp;anterior</translation>
    </message>
    <message>
        <source>E&amp;scenas</source>
        <translation>E&amp;scenas</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>a aula ou espazo «%1» xa non está no almacén de escenas</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>a aula ou espazo «%1» xa está no almacén de escenas</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>a escena «%1» xa non está no almacén de escenas</translation>
    </message>
    <message>
        <source>%1 cannot be read, so it is left as it is: %2</source>
        <translation>non se pode ler %1, así que se deixa como está: %2</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>another program kept the scene store locked for %1 s (%2); nothing was written</source>
        <translation>outro programa mantivo bloqueado o almacén de escenas durante %1 s (%2); non se escribiu nada</translation>
    </message>
</context>
<context>
    <name>StoreTrash</name>
    <message>
        <source>there is nothing to undo</source>
        <translation>non hai nada que desfacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the store again</source>
        <translation>«%1» volve estar no almacén de escenas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>«%1» cambiou desde entón</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No space left on device</source>
        <translation>Non queda espazo no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Excedeuse a cota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros de só lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación non permitida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Non existe o ficheiro ou o cartafol</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Non se pode mover entre dispositivos distintos</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro xa existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non é un cartafol</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É un cartafol</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>O cartafol non está baleiro</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>O dispositivo ou recurso está ocupado</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveis de ligazóns simbólicas</translation>
    </message>
</context>
<context>
    <name>UpkeepActions</name>
    <message>
        <source>&amp;Renombrar escena…</source>
        <translation>&amp;Renomear escena…</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>&amp;Baixar</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Renomear &amp;centro…</translation>
    </message>
    <message>
        <source>Ac&amp;tualizar con la posición actual</source>
        <translation>Ac&amp;tualizar coa posición actual</translation>
    </message>
    <message>
        <source>Renombrar au&amp;la o espacio…</source>
        <translation>Renomear au&amp;la ou espazo…</translation>
    </message>
</context>
<context>
    <name>UsbFailure</name>
    <message>
        <source>the camera refused the request</source>
        <translation>a cámara rexeitou a petición</translation>
    </message>
    <message>
        <source>camera unplugged</source>
        <translation>cámara desconectada</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>non houbo resposta a tempo</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>non houbo resposta en %1 s</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>non houbo resposta en %1 ms</translation>
    </message>
    <message>
        <source>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</source>
        <translation>permiso denegado en %1: engada o seu usuario ao grupo video (sudo usermod -aG video $USER) e volva iniciar a sesión</translation>
    </message>
    <message>
        <source>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</source>
        <translation>permiso denegado en %1: instale a regra udev 70-norq-camera.rules e volva conectar a cámara</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the camera is busy (%1): another program or driver holds it</source>
        <translation>a cámara está ocupada (%1): tena outro programa ou controlador</translation>
    </message>
    <message>
        <source>the camera is busy: another program or driver holds it</source>
        <translation>a cámara está ocupada: tena outro programa ou controlador</translation>
    </message>
    <message>
        <source>the request failed on %1</source>
        <translation>a petición fallou en %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>a petición fallou</translation>
    </message>
</context>
<context>
    <name>remote::ControlServer</name>
    <message>
        <source>No control socket: %1 is not a private folder of this user</source>
        <translation>Non hai socket de control: %1 non é un cartafol privado deste usuario</translation>
    </message>
    <message>
        <source>Another window already answers norq-camctl; this one does not</source>
        <translation>Outra xanela xa responde a norq-camctl; esta non</translation>
    </message>
    <message>
        <source>No control socket: %1</source>
        <translation>Non hai socket de control: %1</translation>
    </message>
</context>
</TS>
