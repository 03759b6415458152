<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppDelegate</name>
    <message>
        <source>the window is showing a dialog</source>
        <translation>la ventana está mostrando un diálogo</translation>
    </message>
    <message>
        <source>The camera cannot be claimed for this window: %1</source>
        <translation>No se puede reservar la cámara para esta ventana: %1</translation>
    </message>
    <message>
        <source> — bloqueada</source>
        <translation> — bloqueada</translation>
    </message>
</context>
<context>
    <name>Camctl</name>
    <message>
        <source>%1 classroom file</source>
        <translation>%1 archivo de aula</translation>
    </message>
    <message>
        <source>%1 classroom files</source>
        <translation>%1 archivos de aula</translation>
    </message>
    <message>
        <source>the standard input holds more than %1 MiB, which is no scene archive</source>
        <translation>la entrada estándar contiene más de %1 MiB, que no es un archivo de escenas</translation>
    </message>
    <message>
        <source>export failed: %1</source>
        <translation>la exportación ha fallado: %1</translation>
    </message>
    <message>
        <source>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</source>
        <translation>la salida estándar es un terminal; rediríjala a un archivo o a una tubería, o indique un FILE</translation>
    </message>
    <message>
        <source>exported %1 from %2 to %3</source>
        <translation>exportados %1 de %2 a %3</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>exported %1 from %2 to the standard output</source>
        <translation>exportados %1 de %2 a la salida estándar</translation>
    </message>
    <message>
        <source>import failed: %1</source>
        <translation>la importación ha fallado: %1</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>the scene store is unchanged</source>
        <translation>el almacén de escenas no ha cambiado</translation>
    </message>
    <message>
        <source>some files were already replaced; export the store to check it</source>
        <translation>algunos archivos ya se habían sustituido; exporte el almacén para comprobarlo</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>importados %1 en %2</translation>
    </message>
    <message>
        <source>the whole scene store as a .prs archive
(FILE - : to stdout)</source>
        <translation>todo el almacén de escenas como archivo .prs
(FILE - : a la salida estándar)</translation>
    </message>
    <message>
        <source>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</source>
        <translation>desempaqueta un archivo .prs en el almacén de escenas,
sustituyendo las aulas del mismo nombre
(FILE - : de la entrada estándar)</translation>
    </message>
    <message>
        <source>not a UVC camera: %1</source>
        <translation>no es una cámara UVC: %1</translation>
    </message>
    <message>
        <source>no UVC camera with serial number %1</source>
        <translation>no hay ninguna cámara UVC con el número de serie %1</translation>
    </message>
    <message>
        <source>no camera found</source>
        <translation>no se encuentra ninguna cámara</translation>
    </message>
    <message>
        <source>unknown control: %1</source>
        <translation>control desconocido: %1</translation>
    </message>
    <message>
        <source>controls:</source>
        <translation>controles:</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>no se puede acceder a %1: %2</translation>
    </message>
    <message>
        <source>the camera does not offer %1</source>
        <translation>la cámara no ofrece %1</translation>
    </message>
    <message>
        <source>no UVC camera found</source>
        <translation>no se encuentra ninguna cámara UVC</translation>
    </message>
    <message>
        <source>no camera that can move found</source>
        <translation>no se encuentra ninguna cámara que pueda moverse</translation>
    </message>
    <message>
        <source>advertised but refused: %1: %2</source>
        <translation>anunciado pero rechazado: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the camera&apos;s value of %1 does not print</source>
        <translation>el valor de %1 que da la cámara no se puede escribir</translation>
    </message>
    <message>
        <source>not a value for %1: %2</source>
        <translation>no es un valor para %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot reset %1: %2</source>
        <translation>no se puede restablecer %1: %2</translation>
    </message>
    <message>
        <source>%1: set to 0 (stopped), not to its default</source>
        <translation>%1: puesto a 0 (parado), no a su valor predeterminado</translation>
    </message>
    <message>
        <source>%1 has no default to reset to</source>
        <translation>%1 no tiene valor predeterminado al que volver</translation>
    </message>
    <message>
        <source> (a whole number)</source>
        <translation> (un número entero)</translation>
    </message>
    <message>
        <source>every UVC camera found</source>
        <translation>todas las cámaras UVC que se encuentran</translation>
    </message>
    <message>
        <source>the cameras that can move: name, IDs, serial, port, node, moves</source>
        <translation>las cámaras que pueden moverse: nombre, identificadores, número de serie, puerto, nodo, movimientos</translation>
    </message>
    <message>
        <source>the controls the camera offers, with their ranges</source>
        <translation>los controles que ofrece la cámara, con sus márgenes</translation>
    </message>
    <message>
        <source>the current value of a control</source>
        <translation>el valor actual de un control</translation>
    </message>
    <message>
        <source>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</source>
        <translation>establece un control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</translation>
    </message>
    <message>
        <source>set a control to its default</source>
        <translation>devuelve un control a su valor predeterminado</translation>
    </message>
    <message>
        <source>pan, tilt (position units) and zoom</source>
        <translation>pan, tilt (unidades de posición) y zoom</translation>
    </message>
    <message>
        <source>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</source>
        <translation>mueve como un botón de la ventana, en DELTA; o de forma continua a S
(de -1 a 1 de la velocidad de la cámara) durante SECONDS (1, como mucho 30)</translation>
    </message>
    <message>
        <source>camera: %1</source>
        <translation>cámara: %1</translation>
    </message>
    <message>
        <source>camera %1 is not attached</source>
        <translation>la cámara %1 no está conectada</translation>
    </message>
    <message>
        <source>no camera 2574:09C0 found</source>
        <translation>no se encuentra ninguna cámara 2574:09C0</translation>
    </message>
    <message>
        <source>the camera did not carry out the request</source>
        <translation>la cámara no ha llevado a cabo la petición</translation>
    </message>
    <message>
        <source>the camera did not carry out the request: %1</source>
        <translation>la cámara no ha llevado a cabo la petición: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1: not a number: %2</source>
        <translation>%1: no es un número: %2</translation>
    </message>
    <message>
        <source>%1: not a USB ID: %2</source>
        <translation>%1: no es un identificador USB: %2</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>--vendor-id and --product-id go together</source>
        <translation>--vendor-id y --product-id van juntas</translation>
    </message>
    <message>
        <source>choose the camera one way: by location, IDs, device or serial</source>
        <translation>elija la cámara de una sola manera: por ubicación, identificadores, dispositivo o número de serie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>órdenes:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opciones:</translation>
    </message>
    <message>
        <source>the camera at this USB location</source>
        <translation>la cámara en esta ubicación USB</translation>
    </message>
    <message>
        <source>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</source>
        <translation>la primera cámara con estos identificadores USB (hexadecimales
como los escribe lsusb, 0x..., o decimales)</translation>
    </message>
    <message>
        <source>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</source>
        <translation>la cámara tras /dev/videoN, /dev/v4l/by-id/...
o /dev/v4l/by-path/...</translation>
    </message>
    <message>
        <source>the camera with this USB serial number
(each of these for %1)</source>
        <translation>la cámara con este número de serie USB
(cada una de estas para %1)</translation>
    </message>
    <message>
        <source>one JSON document (UTF-8) instead of text
(for %1)</source>
        <translation>un documento JSON (UTF-8) en lugar de texto
(para %1)</translation>
    </message>
    <message>
        <source>serve: where to listen (127.0.0.1:8470)</source>
        <translation>serve: dónde escuchar (127.0.0.1:8470)</translation>
    </message>
    <message>
        <source>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</source>
        <translation>serve: el archivo del token de acceso (creado 0600 si
no existe); necesario para escuchar fuera de loopback</translation>
    </message>
    <message>
        <source>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</source>
        <translation>serve: un nombre con el que los paneles llegan a este equipo
(repetible; la dirección de escucha y localhost
siempre valen)</translation>
    </message>
    <message>
        <source>serve: HTTPS with this certificate (PEM) and
its key</source>
        <translation>serve: HTTPS con este certificado (PEM) y
su clave</translation>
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
        <translation>Sin opciones se usa la cámara compatible (2574:09C0). Estado de salida: 0 éxito,
1 no hay cámara o control (scenes, recall: no se puede listar la carpeta del
  almacén; window, select: no hay ninguna ventana abierta),
2 error de uso (recall, save, update, rename, reorder: no existe el centro,
  el aula o la escena; rename: el nombre nuevo ya está en uso o no es un nombre),
3 la cámara ha rechazado la petición o el valor no se ha podido interpretar,
4 no se ha podido escribir el archivo, o al importarlo se ha rechazado o estaba dañado,
5 no se ha podido guardar la escena (o el cambio hecho en ella),
6 la ventana muestra un diálogo o no ha respondido,
7 la cámara está bloqueada en la ventana.
Mientras la ventana está abierta, recall, move, position, save y update pasan por ella.
La vía de acceso se elige con NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).
</translation>
    </message>
    <message>
        <source>the last import could not be finished: %1</source>
        <translation>no se ha podido terminar la última importación: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>--json is for %1</source>
        <translation>--json es para %1</translation>
    </message>
    <message>
        <source>--location-id, --vendor-id, --product-id, --device and --serial are for %1</source>
        <translation>--location-id, --vendor-id, --product-id, --device y --serial son para %1</translation>
    </message>
    <message>
        <source>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</source>
        <translation>--listen, --token-file, --allow-host, --tls-cert y --tls-key son para serve</translation>
    </message>
    <message>
        <source>--speed and --for are for move</source>
        <translation>--speed y --for son para move</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no lleva argumentos</translation>
    </message>
    <message>
        <source>there is no scene store: %1</source>
        <translation>no hay almacén de escenas: %1</translation>
    </message>
    <message>
        <source> (S from -1 to 1, SECONDS above 0 and at most 30)</source>
        <translation> (S de -1 a 1, SECONDS mayor que 0 y como mucho 30)</translation>
    </message>
    <message>
        <source>the camera does not offer %1, which continuous moves need</source>
        <translation>la cámara no ofrece %1, que necesitan los movimientos continuos</translation>
    </message>
    <message>
        <source>a scene name cannot be empty</source>
        <translation>el nombre de una escena no puede estar vacío</translation>
    </message>
    <message>
        <source>the scene could not be saved: %1</source>
        <translation>no se ha podido guardar la escena: %1</translation>
    </message>
    <message>
        <source>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</source>
        <translation>todas las escenas guardadas: centro, aula, escena,
pan, tilt, zoom (separados por tabuladores; un
tabulador, un salto de línea, un retorno de carro
o una barra invertida en un nombre se escribe
\t, \n, \r, \\)</translation>
    </message>
    <message>
        <source>drive the camera to a stored scene</source>
        <translation>lleva la cámara a una escena guardada</translation>
    </message>
    <message>
        <source>store the camera&apos;s position as a new scene at the
end of an existing classroom</source>
        <translation>guarda la posición de la cámara como escena nueva al
final de un aula existente</translation>
    </message>
    <message>
        <source>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</source>
        <translation>--listen lleva ADDRESS:PORT, como 127.0.0.1:8470</translation>
    </message>
    <message>
        <source>listening beyond loopback needs --token-file</source>
        <translation>escuchar fuera de loopback necesita --token-file</translation>
    </message>
    <message>
        <source>the token file %1 cannot be used: %2</source>
        <translation>no se puede usar el archivo de token %1: %2</translation>
    </message>
    <message>
        <source>a new token is in %1</source>
        <translation>hay un token nuevo en %1</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together</source>
        <translation>--tls-cert y --tls-key van juntas</translation>
    </message>
    <message>
        <source>cannot serve HTTPS: %1</source>
        <translation>no se puede servir HTTPS: %1</translation>
    </message>
    <message>
        <source>warning: without --tls-cert and --tls-key the token travels in clear over the network</source>
        <translation>aviso: sin --tls-cert y --tls-key el token viaja sin cifrar por la red</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</source>
        <translation>la API HTTP para los paneles de las aulas (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</translation>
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
        <translation>no hay ningún centro «%1»</translation>
    </message>
    <message>
        <source>no classroom &quot;%1&quot; in centre &quot;%2&quot;</source>
        <translation>no hay ningún aula «%1» en el centro «%2»</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>no scene &quot;%1&quot; in classroom &quot;%2&quot; of centre &quot;%3&quot;</source>
        <translation>no hay ninguna escena «%1» en el aula «%2» del centro «%3»</translation>
    </message>
    <message>
        <source>scenes: %1</source>
        <translation>escenas: %1</translation>
    </message>
    <message>
        <source>the scene could not be updated: %1</source>
        <translation>no se ha podido actualizar la escena: %1</translation>
    </message>
    <message>
        <source>the centre could not be renamed: %1</source>
        <translation>no se ha podido cambiar el nombre del centro: %1</translation>
    </message>
    <message>
        <source>the classroom could not be renamed: %1</source>
        <translation>no se ha podido cambiar el nombre del aula: %1</translation>
    </message>
    <message>
        <source>the scene could not be renamed: %1</source>
        <translation>no se ha podido cambiar el nombre de la escena: %1</translation>
    </message>
    <message>
        <source>the scene could not be moved: %1</source>
        <translation>no se ha podido mover la escena: %1</translation>
    </message>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION tiene que ser un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>store the camera&apos;s position in an existing scene,
which keeps its name and place</source>
        <translation>guarda la posición de la cámara en una escena existente,
que conserva su nombre y su lugar</translation>
    </message>
    <message>
        <source>rename the last level named: a centre, a
classroom or a scene</source>
        <translation>cambia el nombre del último nivel indicado: un centro,
un aula o una escena</translation>
    </message>
    <message>
        <source>move a scene to a place in its classroom
(1 is the first)</source>
        <translation>lleva una escena a un lugar de su aula
(1 es el primero)</translation>
    </message>
    <message>
        <source>no window runs</source>
        <translation>no hay ninguna ventana abierta</translation>
    </message>
    <message>
        <source>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</source>
        <translation>la selección de la ventana (centro, aula, escena,
bloqueada o no; separados por tabuladores) y los
nombres de las escenas del aula, uno por línea</translation>
    </message>
    <message>
        <source>select in the window without moving the camera</source>
        <translation>selecciona en la ventana sin mover la cámara</translation>
    </message>
    <message>
        <source>the archive commands cannot be loaded: %1</source>
        <translation>no se pueden cargar las órdenes de archivo: %1</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>no se puede ejecutar %1: %2</translation>
    </message>
</context>
<context>
    <name>ControlClient</name>
    <message>
        <source>the window was not asked: %1</source>
        <translation>no se ha preguntado a la ventana: %1</translation>
    </message>
    <message>
        <source>a window owns the camera and cannot be asked</source>
        <translation>una ventana tiene la cámara y no se le puede preguntar</translation>
    </message>
    <message>
        <source>the control socket is not this user&apos;s window&apos;s</source>
        <translation>el socket de control no es de una ventana de este usuario</translation>
    </message>
    <message>
        <source>the window took the request but did not answer</source>
        <translation>la ventana ha recibido la petición pero no ha respondido</translation>
    </message>
    <message>
        <source>the window&apos;s answer is not JSON</source>
        <translation>la respuesta de la ventana no es JSON</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>no se puede comprobar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 no es una carpeta privada de este usuario</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>HOME is not set</source>
        <translation>HOME no está definida</translation>
    </message>
    <message>
        <source>HOME is not an absolute path (%1)</source>
        <translation>HOME no es una ruta absoluta (%1)</translation>
    </message>
    <message>
        <source>there is no documents folder</source>
        <translation>no hay carpeta de documentos</translation>
    </message>
</context>
<context>
    <name>PanelTls</name>
    <message>
        <source>this Qt has no TLS support</source>
        <translation>este Qt no admite TLS</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 no contiene ningún certificado PEM</translation>
    </message>
    <message>
        <source>%1 holds no unencrypted RSA or EC key in PEM</source>
        <translation>%1 no contiene ninguna clave RSA o EC sin cifrar en PEM</translation>
    </message>
</context>
<context>
    <name>PanelToken</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>other users may read it (chmod 600 it)</source>
        <translation>otros usuarios pueden leerlo (hágale chmod 600)</translation>
    </message>
    <message>
        <source>it holds a blank or control character, which a client cannot send</source>
        <translation>contiene un espacio o un carácter de control, que un cliente no puede enviar</translation>
    </message>
    <message>
        <source>it holds fewer than %1 characters</source>
        <translation>contiene menos de %1 caracteres</translation>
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
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayúsculas</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pág</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>el aula o espacio «%1» ya no está en el almacén de escenas</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>el aula o espacio «%1» ya está en el almacén de escenas</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>la escena «%1» ya no está en el almacén de escenas</translation>
    </message>
    <message>
        <source>%1 cannot be read, so it is left as it is: %2</source>
        <translation>no se puede leer %1, así que se deja como está: %2</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>another program kept the scene store locked for %1 s (%2); nothing was written</source>
        <translation>otro programa ha mantenido bloqueado el almacén de escenas durante %1 s (%2); no se ha escrito nada</translation>
    </message>
</context>
<context>
    <name>StoreTrash</name>
    <message>
        <source>there is nothing to undo</source>
        <translation>no hay nada que deshacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the store again</source>
        <translation>«%1» vuelve a estar en el almacén de escenas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>«%1» ha cambiado desde entonces</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheros de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el fichero o la carpeta</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>No se puede mover entre dispositivos distintos</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>El dispositivo o recurso está ocupado</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
</context>
<context>
    <name>UsbFailure</name>
    <message>
        <source>the camera refused the request</source>
        <translation>la cámara ha rechazado la petición</translation>
    </message>
    <message>
        <source>camera unplugged</source>
        <translation>cámara desconectada</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</source>
        <translation>permiso denegado en %1: añada su usuario al grupo video (sudo usermod -aG video $USER) y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</source>
        <translation>permiso denegado en %1: instale la regla de udev 70-norq-camera.rules y vuelva a conectar la cámara</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the camera is busy (%1): another program or driver holds it</source>
        <translation>la cámara está ocupada (%1): la tiene otro programa o controlador</translation>
    </message>
    <message>
        <source>the camera is busy: another program or driver holds it</source>
        <translation>la cámara está ocupada: la tiene otro programa o controlador</translation>
    </message>
    <message>
        <source>the request failed on %1</source>
        <translation>la petición ha fallado en %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la petición ha fallado</translation>
    </message>
</context>
<context>
    <name>remote::ControlServer</name>
    <message>
        <source>No control socket: %1 is not a private folder of this user</source>
        <translation>Sin socket de control: %1 no es una carpeta privada de este usuario</translation>
    </message>
    <message>
        <source>Another window already answers norq-camctl; this one does not</source>
        <translation>Otra ventana ya responde a norq-camctl; esta no</translation>
    </message>
    <message>
        <source>No control socket: %1</source>
        <translation>Sin socket de control: %1</translation>
    </message>
</context>
</TS>
