<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source> — bloqueada</source>
        <translation> — locked</translation>
    </message>
    <message>
        <source>the window is showing a dialog</source>
        <translation>the window is showing a dialog</translation>
    </message>
    <message>
        <source>The camera cannot be claimed for this window: %1</source>
        <translation>The camera cannot be claimed for this window: %1</translation>
    </message>
</context>
<context>
    <name>Camctl</name>
    <message>
        <source>%1 classroom file</source>
        <translation>%1 classroom file</translation>
    </message>
    <message>
        <source>%1 classroom files</source>
        <translation>%1 classroom files</translation>
    </message>
    <message>
        <source>the standard input holds more than %1 MiB, which is no scene archive</source>
        <translation>the standard input holds more than %1 MiB, which is no scene archive</translation>
    </message>
    <message>
        <source>export failed: %1</source>
        <translation>export failed: %1</translation>
    </message>
    <message>
        <source>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</source>
        <translation>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</translation>
    </message>
    <message>
        <source>exported %1 from %2 to %3</source>
        <translation>exported %1 from %2 to %3</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>cannot write the standard output: %1</translation>
    </message>
    <message>
        <source>exported %1 from %2 to the standard output</source>
        <translation>exported %1 from %2 to the standard output</translation>
    </message>
    <message>
        <source>import failed: %1</source>
        <translation>import failed: %1</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>cannot read the standard input: %1</translation>
    </message>
    <message>
        <source>the scene store is unchanged</source>
        <translation>the scene store is unchanged</translation>
    </message>
    <message>
        <source>some files were already replaced; export the store to check it</source>
        <translation>some files were already replaced; export the store to check it</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>imported %1 into %2</translation>
    </message>
    <message>
        <source>the whole scene store as a .prs archive
(FILE - : to stdout)</source>
        <translation>the whole scene store as a .prs archive
(FILE - : to stdout)</translation>
    </message>
    <message>
        <source>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</source>
        <translation>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</translation>
    </message>
    <message>
        <source>not a UVC camera: %1</source>
        <translation>not a UVC camera: %1</translation>
    </message>
    <message>
        <source>no UVC camera with serial number %1</source>
        <translation>no UVC camera with serial number %1</translation>
    </message>
    <message>
        <source>no camera found</source>
        <translation>no camera found</translation>
    </message>
    <message>
        <source>unknown control: %1</source>
        <translation>unknown control: %1</translation>
    </message>
    <message>
        <source>controls:</source>
        <translation>controls:</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>cannot reach %1: %2</translation>
    </message>
    <message>
        <source>the camera does not offer %1</source>
        <translation>the camera does not offer %1</translation>
    </message>
    <message>
        <source>no UVC camera found</source>
        <translation>no UVC camera found</translation>
    </message>
    <message>
        <source>advertised but refused: %1: %2</source>
        <translation>advertised but refused: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>the camera&apos;s value of %1 does not print</source>
        <translation>the camera&apos;s value of %1 does not print</translation>
    </message>
    <message>
        <source>not a value for %1: %2</source>
        <translation>not a value for %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 has no default to reset to</source>
        <translation>%1 has no default to reset to</translation>
    </message>
    <message>
        <source>cannot reset %1: %2</source>
        <translation>cannot reset %1: %2</translation>
    </message>
    <message>
        <source> (a whole number)</source>
        <translation> (a whole number)</translation>
    </message>
    <message>
        <source>every UVC camera found</source>
        <translation>every UVC camera found</translation>
    </message>
    <message>
        <source>the controls the camera offers, with their ranges</source>
        <translation>the controls the camera offers, with their ranges</translation>
    </message>
    <message>
        <source>the current value of a control</source>
        <translation>the current value of a control</translation>
    </message>
    <message>
        <source>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</source>
        <translation>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</translation>
    </message>
    <message>
        <source>set a control to its default</source>
        <translation>set a control to its default</translation>
    </message>
    <message>
        <source>pan, tilt (position units) and zoom</source>
        <translation>pan, tilt (position units) and zoom</translation>
    </message>
    <message>
        <source>no camera 2574:09C0 found</source>
        <translation>no camera 2574:09C0 found</translation>
    </message>
    <message>
        <source>the camera did not carry out the request</source>
        <translation>the camera did not carry out the request</translation>
    </message>
    <message>
        <source>the camera did not carry out the request: %1</source>
        <translation>the camera did not carry out the request: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1: not a number: %2</source>
        <translation>%1: not a number: %2</translation>
    </message>
    <message>
        <source>%1: not a USB ID: %2</source>
        <translation>%1: not a USB ID: %2</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--vendor-id and --product-id go together</source>
        <translation>--vendor-id and --product-id go together</translation>
    </message>
    <message>
        <source>choose the camera one way: by location, IDs, device or serial</source>
        <translation>choose the camera one way: by location, IDs, device or serial</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>usage: %1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>options:</translation>
    </message>
    <message>
        <source>the camera at this USB location</source>
        <translation>the camera at this USB location</translation>
    </message>
    <message>
        <source>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</source>
        <translation>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</translation>
    </message>
    <message>
        <source>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</source>
        <translation>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</translation>
    </message>
    <message>
        <source>the camera with this USB serial number
(each of these for %1)</source>
        <translation>the camera with this USB serial number
(each of these for %1)</translation>
    </message>
    <message>
        <source>one JSON document (UTF-8) instead of text
(for %1)</source>
        <translation>one JSON document (UTF-8) instead of text
(for %1)</translation>
    </message>
    <message>
        <source>serve: where to listen (127.0.0.1:8470)</source>
        <translation>serve: where to listen (127.0.0.1:8470)</translation>
    </message>
    <message>
        <source>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</source>
        <translation>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</translation>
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
        <translation>Without options the supported camera (2574:09C0) is used. Exit status: 0 success,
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
</translation>
    </message>
    <message>
        <source>the last import could not be finished: %1</source>
        <translation>the last import could not be finished: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--json is for %1</source>
        <translation>--json is for %1</translation>
    </message>
    <message>
        <source>--location-id, --vendor-id, --product-id, --device and --serial are for %1</source>
        <translation>--location-id, --vendor-id, --product-id, --device and --serial are for %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 takes no arguments</translation>
    </message>
    <message>
        <source>there is no scene store: %1</source>
        <translation>there is no scene store: %1</translation>
    </message>
    <message>
        <source>a scene name cannot be empty</source>
        <translation>a scene name cannot be empty</translation>
    </message>
    <message>
        <source>the scene could not be saved: %1</source>
        <translation>the scene could not be saved: %1</translation>
    </message>
    <message>
        <source>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</source>
        <translation>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</translation>
    </message>
    <message>
        <source>drive the camera to a stored scene</source>
        <translation>drive the camera to a stored scene</translation>
    </message>
    <message>
        <source>store the camera&apos;s position as a new scene at the
end of an existing classroom</source>
        <translation>store the camera&apos;s position as a new scene at the
end of an existing classroom</translation>
    </message>
    <message>
        <source>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</source>
        <translation>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</translation>
    </message>
    <message>
        <source>listening beyond loopback needs --token-file</source>
        <translation>listening beyond loopback needs --token-file</translation>
    </message>
    <message>
        <source>the token file %1 cannot be used: %2</source>
        <translation>the token file %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>a new token is in %1</source>
        <translation>a new token is in %1</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>cannot listen on %1: %2</translation>
    </message>
    <message>
        <source>centres: %1</source>
        <translation>centres: %1</translation>
    </message>
    <message>
        <source>classrooms: %1</source>
        <translation>classrooms: %1</translation>
    </message>
    <message>
        <source>no centre &quot;%1&quot;</source>
        <translation>no centre “%1”</translation>
    </message>
    <message>
        <source>no classroom &quot;%1&quot; in centre &quot;%2&quot;</source>
        <translation>no classroom “%1” in centre “%2”</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>no scene &quot;%1&quot; in classroom &quot;%2&quot; of centre &quot;%3&quot;</source>
        <translation>no scene “%1” in classroom “%2” of centre “%3”</translation>
    </message>
    <message>
        <source>scenes: %1</source>
        <translation>scenes: %1</translation>
    </message>
    <message>
        <source>the scene could not be updated: %1</source>
        <translation>the scene could not be updated: %1</translation>
    </message>
    <message>
        <source>the centre could not be renamed: %1</source>
        <translation>the centre could not be renamed: %1</translation>
    </message>
    <message>
        <source>the classroom could not be renamed: %1</source>
        <translation>the classroom could not be renamed: %1</translation>
    </message>
    <message>
        <source>the scene could not be renamed: %1</source>
        <translation>the scene could not be renamed: %1</translation>
    </message>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>the scene could not be moved: %1</source>
        <translation>the scene could not be moved: %1</translation>
    </message>
    <message>
        <source>store the camera&apos;s position in an existing scene,
which keeps its name and place</source>
        <translation>store the camera&apos;s position in an existing scene,
which keeps its name and place</translation>
    </message>
    <message>
        <source>rename the last level named: a centre, a
classroom or a scene</source>
        <translation>rename the last level named: a centre, a
classroom or a scene</translation>
    </message>
    <message>
        <source>move a scene to a place in its classroom
(1 is the first)</source>
        <translation>move a scene to a place in its classroom
(1 is the first)</translation>
    </message>
    <message>
        <source>no window runs</source>
        <translation>no window runs</translation>
    </message>
    <message>
        <source>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</source>
        <translation>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</translation>
    </message>
    <message>
        <source>select in the window without moving the camera</source>
        <translation>select in the window without moving the camera</translation>
    </message>
    <message>
        <source>no camera that can move found</source>
        <translation>no camera that can move found</translation>
    </message>
    <message>
        <source>the cameras that can move: name, IDs, serial, port, node, moves</source>
        <translation>the cameras that can move: name, IDs, serial, port, node, moves</translation>
    </message>
    <message>
        <source>camera: %1</source>
        <translation>camera: %1</translation>
    </message>
    <message>
        <source>camera %1 is not attached</source>
        <translation>camera %1 is not attached</translation>
    </message>
    <message>
        <source>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</source>
        <translation>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</translation>
    </message>
    <message>
        <source>serve: HTTPS with this certificate (PEM) and
its key</source>
        <translation>serve: HTTPS with this certificate (PEM) and
its key</translation>
    </message>
    <message>
        <source>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</source>
        <translation>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together</source>
        <translation>--tls-cert and --tls-key go together</translation>
    </message>
    <message>
        <source>cannot serve HTTPS: %1</source>
        <translation>cannot serve HTTPS: %1</translation>
    </message>
    <message>
        <source>warning: without --tls-cert and --tls-key the token travels in clear over the network</source>
        <translation>warning: without --tls-cert and --tls-key the token travels in clear over the network</translation>
    </message>
    <message>
        <source>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</source>
        <translation>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</translation>
    </message>
    <message>
        <source>%1: set to 0 (stopped), not to its default</source>
        <translation>%1: set to 0 (stopped), not to its default</translation>
    </message>
    <message>
        <source>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</source>
        <translation>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</translation>
    </message>
    <message>
        <source>--speed and --for are for move</source>
        <translation>--speed and --for are for move</translation>
    </message>
    <message>
        <source> (S from -1 to 1, SECONDS above 0 and at most 30)</source>
        <translation> (S from -1 to 1, SECONDS above 0 and at most 30)</translation>
    </message>
    <message>
        <source>the camera does not offer %1, which continuous moves need</source>
        <translation>the camera does not offer %1, which continuous moves need</translation>
    </message>
    <message>
        <source>the archive commands cannot be loaded: %1</source>
        <translation>the archive commands cannot be loaded: %1</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>cannot run %1: %2</translation>
    </message>
</context>
<context>
    <name>CompactView</name>
    <message>
        <source>Norq. Vista compacta</source>
        <translation>Norq. Compact view</translation>
    </message>
    <message>
        <source>Bloquear movimientos</source>
        <translation>Lock movements</translation>
    </message>
    <message>
        <source>Escena elegida</source>
        <translation>Chosen scene</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>El aula o espacio «%1» se ha modificado fuera de la aplicación</source>
        <translation>The classroom or space “%1” was changed outside the application</translation>
    </message>
    <message>
        <source>Se han cargado sus escenas actuales. Repita la operación.</source>
        <translation>Its current scenes have been loaded. Please try again.</translation>
    </message>
    <message>
        <source>Introduzca el nombre del centro</source>
        <translation>Enter the name of the centre</translation>
    </message>
    <message>
        <source>No se pudo crear el centro «%1»</source>
        <translation>The centre “%1” could not be created</translation>
    </message>
    <message>
        <source>No se pudo eliminar el centro «%1»</source>
        <translation>The centre “%1” could not be removed</translation>
    </message>
    <message>
        <source>Introduzca el nombre del aula o espacio</source>
        <translation>Enter the name of the classroom or space</translation>
    </message>
    <message>
        <source>No se pudo guardar el aula o espacio «%1»</source>
        <translation>The classroom or space “%1” could not be saved</translation>
    </message>
    <message>
        <source>No se pudo eliminar el aula o espacio «%1»</source>
        <translation>The classroom or space “%1” could not be removed</translation>
    </message>
    <message>
        <source>Introduzca el nombre de la escena</source>
        <translation>Enter the name of the scene</translation>
    </message>
    <message>
        <source>No se pudo guardar la escena «%1»</source>
        <translation>The scene “%1” could not be saved</translation>
    </message>
    <message>
        <source>No se pudo eliminar la escena «%1»</source>
        <translation>The scene “%1” could not be removed</translation>
    </message>
    <message>
        <source>Movimientos bloqueados</source>
        <translation>Movements locked</translation>
    </message>
    <message>
        <source>Cámara en «%1»</source>
        <translation>Camera at “%1”</translation>
    </message>
    <message>
        <source>Cámara movida</source>
        <translation>Camera moved</translation>
    </message>
    <message>
        <source>Cámara movida desde «%1»</source>
        <translation>Camera moved from “%1”</translation>
    </message>
    <message>
        <source>¿Seguro que desea actualizar la escena «%1» con la posición actual?</source>
        <translation>Are you sure you want to update the scene “%1” with the current position?</translation>
    </message>
    <message>
        <source>No se pudo actualizar la escena «%1»</source>
        <translation>The scene “%1” could not be updated</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre de la escena</source>
        <translation>Enter the new name of the scene</translation>
    </message>
    <message>
        <source>No se pudo renombrar la escena «%1»</source>
        <translation>The scene “%1” could not be renamed</translation>
    </message>
    <message>
        <source>No se pudo mover la escena «%1»</source>
        <translation>The scene “%1” could not be moved</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del aula o espacio</source>
        <translation>Enter the new name of the classroom or space</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1»</source>
        <translation>A classroom or space “%1” already exists</translation>
    </message>
    <message>
        <source>No se pudo renombrar el aula o espacio «%1»</source>
        <translation>The classroom or space “%1” could not be renamed</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del centro</source>
        <translation>Enter the new name of the centre</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1»</source>
        <translation>A centre “%1” already exists</translation>
    </message>
    <message>
        <source>No se pudo renombrar el centro «%1»</source>
        <translation>The centre “%1” could not be renamed</translation>
    </message>
    <message>
        <source>su escena</source>
        <translation>its scene</translation>
    </message>
    <message>
        <source>sus %1 escenas</source>
        <translation>its %1 scenes</translation>
    </message>
    <message>
        <source>su aula o espacio</source>
        <translation>its classroom or space</translation>
    </message>
    <message>
        <source>sus %1 aulas o espacios</source>
        <translation>its %1 classrooms or spaces</translation>
    </message>
    <message>
        <source>El centro «%1», que no tiene aulas ni espacios</source>
        <translation>The centre “%1”, which has no classrooms or spaces</translation>
    </message>
    <message>
        <source>El centro «%1», %2 y %3</source>
        <translation>The centre “%1”, %2 and %3</translation>
    </message>
    <message>
        <source>El aula o espacio «%1», que no tiene escenas</source>
        <translation>The classroom or space “%1”, which has no scenes</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» y %2</source>
        <translation>The classroom or space “%1” and %2</translation>
    </message>
    <message>
        <source>La escena «%1» del aula o espacio «%2»</source>
        <translation>The scene “%1” in the classroom or space “%2”</translation>
    </message>
    <message>
        <source>No se pudo deshacer la eliminación</source>
        <translation>The removal could not be undone</translation>
    </message>
    <message>
        <source>El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»</source>
        <translation>The name of a centre or of a classroom or space cannot contain “/” or “.”</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el centro?</source>
        <translation>Are you sure you want to remove the centre?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el aula o espacio?</source>
        <translation>Are you sure you want to remove the classroom or space?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar la escena?</source>
        <translation>Are you sure you want to remove the scene?</translation>
    </message>
    <message>
        <source>Cámara no detectada</source>
        <translation>Camera not detected</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» se ha modificado desde la eliminación</source>
        <translation>The classroom or space “%1” has changed since the removal</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un centro «%1»</source>
        <translation>A centre “%1” exists again</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un aula o espacio «%1»</source>
        <translation>A classroom or space “%1” exists again</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>A centre “%1” already exists that differs only in capital letters</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>A classroom or space “%1” already exists that differs only in capital letters</translation>
    </message>
    <message>
        <source>En Windows y macOS los dos nombres serían uno solo.</source>
        <translation>On Windows and macOS the two names would be one.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a camera&apos;s name, %2 what the line says of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>La cámara de «%1» no está conectada</source>
        <translation>The camera of “%1” is not connected</translation>
    </message>
    <message>
        <source>La escena se guardó con la cámara %1, que no está conectada. No se ha movido ninguna cámara.</source>
        <translation>The scene was stored with camera %1, which is not connected. No camera has moved.</translation>
    </message>
    <message>
        <source>Cámara en movimiento</source>
        <translation>Camera moving</translation>
    </message>
</context>
<context>
    <name>ControlClient</name>
    <message>
        <source>the window took the request but did not answer</source>
        <translation>the window took the request but did not answer</translation>
    </message>
    <message>
        <source>the window&apos;s answer is not JSON</source>
        <translation>the window&apos;s answer is not JSON</translation>
    </message>
    <message>
        <source>the window was not asked: %1</source>
        <translation>the window was not asked: %1</translation>
    </message>
    <message>
        <source>the control socket is not this user&apos;s window&apos;s</source>
        <translation>the control socket is not this user&apos;s window&apos;s</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>%1 cannot be checked: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 is not a private folder of this user</translation>
    </message>
    <message>
        <source>a window owns the camera and cannot be asked</source>
        <translation>a window owns the camera and cannot be asked</translation>
    </message>
</context>
<context>
    <name>DesktopIdentity</name>
    <message>
        <source>Norq. Control de cámara</source>
        <translation>Norq. Camera Control</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>HOME is not set</source>
        <translation>HOME is not set</translation>
    </message>
    <message>
        <source>HOME is not an absolute path (%1)</source>
        <translation>HOME is not an absolute path (%1)</translation>
    </message>
    <message>
        <source>there is no documents folder</source>
        <translation>there is no documents folder</translation>
    </message>
</context>
<context>
    <name>HomeFolderCheck</name>
    <message>
        <source>No se encuentra la carpeta de documentos</source>
        <translation>The documents folder cannot be found</translation>
    </message>
    <message>
        <source>Las escenas se guardan en la carpeta de documentos del usuario, y no se puede saber cuál es: %1. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Scenes are kept in the user&apos;s documents folder, and which folder that is cannot be found out: %1. The application will close when you press OK</translation>
    </message>
</context>
<context>
    <name>InformationPages</name>
    <message>
        <source>Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales para la teledocencia y la interacción con los sistemas multimedia del aula.</source>
        <translation>Norq. Camera Control is an application by Norq Sistemas Audiovisuales for remote teaching and for working with the classroom&apos;s multimedia systems.</translation>
    </message>
    <message>
        <source>Para mas información, contacte con </source>
        <translation>For more information, contact </translation>
    </message>
    <message>
        <source>Versión </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Importar escenas…</source>
        <translation>&amp;Import scenes…</translation>
    </message>
    <message>
        <source>&amp;Exportar escenas…</source>
        <translation>&amp;Export scenes…</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Cámara</source>
        <translation>&amp;Camera</translation>
    </message>
    <message>
        <source>&amp;Izquierda</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Derecha</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>A&amp;rriba</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>A&amp;bajo</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>A&amp;cercar</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Página web de &amp;Norq</source>
        <translation>&amp;Norq web page</translation>
    </message>
    <message>
        <source>Página web de formación &amp;multimodal</source>
        <translation>&amp;Blended learning web page</translation>
    </message>
    <message>
        <source>&amp;Acerca de Norq. Control de cámara</source>
        <translation>&amp;About Norq. Camera Control</translation>
    </message>
    <message>
        <source>Bloquear &amp;movimientos</source>
        <translation>Lock &amp;movements</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Vista &amp;compacta</source>
        <translation>&amp;Compact view</translation>
    </message>
    <message>
        <source>Cámara en &amp;uso</source>
        <translation>&amp;Camera in use</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Lenta</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Rápida</source>
        <translation>&amp;Fast</translation>
    </message>
</context>
<context>
    <name>MovementButtons</name>
    <message>
        <source>Arriba</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Mover la cámara hacia arriba</source>
        <translation>Move the camera up</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la izquierda</source>
        <translation>Move the camera to the left</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la derecha</source>
        <translation>Move the camera to the right</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Mover la cámara hacia abajo</source>
        <translation>Move the camera down</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Acercar la imagen</source>
        <translation>Zoom in on the picture</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Alejar la imagen</source>
        <translation>Zoom out from the picture</translation>
    </message>
</context>
<context>
    <name>PanelPage</name>
    <message>
        <source>Mando de la cámara</source>
        <translation>Camera remote</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Mover la cámara</source>
        <translation>Move the camera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Este aula o espacio no tiene escenas</source>
        <translation>This classroom or space has no scenes</translation>
    </message>
    <message>
        <source>Clave de acceso</source>
        <translation>Access key</translation>
    </message>
    <message>
        <source>La clave está en el ordenador del aula, en el archivo que indicó norq-camctl serve.</source>
        <translation>The key is on the classroom&apos;s computer, in the file norq-camctl serve named.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Olvidar la clave</source>
        <translation>Forget the key</translation>
    </message>
    <message>
        <source>La clave no es válida</source>
        <translation>The key is not valid</translation>
    </message>
    <message>
        <source>Sin conexión con el ordenador del aula</source>
        <translation>No connection to the classroom&apos;s computer</translation>
    </message>
    <message>
        <source>El bloqueo solo funciona con la ventana abierta</source>
        <translation>The lock works only while the window is open</translation>
    </message>
    <message>
        <source>No se pudo: %1</source>
        <translation>Could not: %1</translation>
    </message>
</context>
<context>
    <name>PanelTls</name>
    <message>
        <source>this Qt has no TLS support</source>
        <translation>this Qt has no TLS support</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 holds no PEM certificate</translation>
    </message>
    <message>
        <source>%1 holds no unencrypted RSA or EC key in PEM</source>
        <translation>%1 holds no unencrypted RSA or EC key in PEM</translation>
    </message>
</context>
<context>
    <name>PanelToken</name>
    <message>
        <source>other users may read it (chmod 600 it)</source>
        <translation>other users may read it (chmod 600 it)</translation>
    </message>
    <message>
        <source>it holds fewer than %1 characters</source>
        <translation>it holds fewer than %1 characters</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it holds a blank or control character, which a client cannot send</source>
        <translation>it holds a blank or control character, which a client cannot send</translation>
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
        <translation>Add centre</translation>
    </message>
    <message>
        <source>Eliminar centro</source>
        <translation>Remove centre</translation>
    </message>
    <message>
        <source>Crea un centro con el nombre que escriba</source>
        <translation>Creates a centre with the name you type</translation>
    </message>
    <message>
        <source>Elimina el centro elegido con todas sus aulas y escenas</source>
        <translation>Removes the chosen centre with all its classrooms and scenes</translation>
    </message>
    <message>
        <source>Aula/Espacio</source>
        <translation>Classroom/Space</translation>
    </message>
    <message>
        <source>Añadir aula o espacio</source>
        <translation>Add classroom or space</translation>
    </message>
    <message>
        <source>Eliminar aula o espacio</source>
        <translation>Remove classroom or space</translation>
    </message>
    <message>
        <source>Crea en el centro elegido un aula o espacio con el nombre que escriba</source>
        <translation>Creates a classroom or space in the chosen centre with the name you type</translation>
    </message>
    <message>
        <source>Elimina el aula o espacio elegido con todas sus escenas</source>
        <translation>Removes the chosen classroom or space with all its scenes</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Añadir escena</source>
        <translation>Add scene</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Remove scene</translation>
    </message>
    <message>
        <source>Guarda la posición actual de la cámara como una escena nueva</source>
        <translation>Stores the camera&apos;s current position as a new scene</translation>
    </message>
    <message>
        <source>Elimina la escena elegida</source>
        <translation>Removes the chosen scene</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>PositionService</name>
    <message>
        <source>Error en la comunicación con la cámara</source>
        <translation>Cannot communicate with the camera</translation>
    </message>
    <message>
        <source>No se detecta la cámara. La aplicación sigue abierta y volverá a usarla en cuanto se conecte de nuevo.</source>
        <translation>The camera is not detected. The application stays open and will use it again as soon as it is reconnected.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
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
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
</context>
<context>
    <name>QtToolkit</name>
    <message>
        <source>No se ha podido abrir la página web</source>
        <translation>The web page could not be opened</translation>
    </message>
    <message>
        <source>Copie esta dirección en su navegador:</source>
        <translation>Copy this address into your browser:</translation>
    </message>
</context>
<context>
    <name>SceneArchive</name>
    <message>
        <source>no se puede leer %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un registro de importación válido</source>
        <translation>%1 is not a valid import record</translation>
    </message>
    <message>
        <source>no se puede terminar la importación anterior en %1: %2</source>
        <translation>cannot finish the previous import at %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1: %2</source>
        <translation>cannot write in the folder %1: %2</translation>
    </message>
    <message>
        <source>no se puede borrar %1</source>
        <translation>cannot delete %1</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre UTF-8 válido</source>
        <translation>the entry %1 has no valid UTF-8 name</translation>
    </message>
    <message>
        <source>la entrada %1 tiene caracteres de control en su nombre</source>
        <translation>the entry %1 has control characters in its name</translation>
    </message>
    <message>
        <source>la entrada %1 es un enlace simbólico</source>
        <translation>the entry %1 is a symbolic link</translation>
    </message>
    <message>
        <source>la entrada %1 es un fichero especial</source>
        <translation>the entry %1 is a special file</translation>
    </message>
    <message>
        <source>la entrada %1 tiene una ruta absoluta</source>
        <translation>the entry %1 has an absolute path</translation>
    </message>
    <message>
        <source>la entrada %1 sale de la carpeta de escenas</source>
        <translation>the entry %1 leads out of the scene folder</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre de fichero válido</source>
        <translation>the entry %1 has no valid file name</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre que empieza o acaba en un espacio</source>
        <translation>the entry %1 has a name that begins or ends with a space</translation>
    </message>
    <message>
        <source>el archivo está dañado (%1)</source>
        <translation>the archive is damaged (%1)</translation>
    </message>
    <message>
        <source>el archivo está dañado (su directorio central es incoherente)</source>
        <translation>the archive is damaged (its central directory is inconsistent)</translation>
    </message>
    <message>
        <source>la entrada %1 está cifrada</source>
        <translation>the entry %1 is encrypted</translation>
    </message>
    <message>
        <source>la entrada %1 ocuparía más de 8 MiB al descomprimirla</source>
        <translation>the entry %1 would take more than 8 MiB once uncompressed</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>the archive is empty</translation>
    </message>
    <message>
        <source>el archivo tiene más de %1 entradas</source>
        <translation>the archive has more than %1 entries</translation>
    </message>
    <message>
        <source>el archivo ocuparía más de %1 MiB al descomprimirlo</source>
        <translation>the archive would take more than %1 MiB once uncompressed</translation>
    </message>
    <message>
        <source>la entrada %1 está fuera de la carpeta «%2» que tienen las demás</source>
        <translation>the entry %1 is outside the folder “%2” that the others are in</translation>
    </message>
    <message>
        <source>la entrada %1 está más honda que un aula de un centro</source>
        <translation>the entry %1 lies deeper than a classroom of a centre</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 son el mismo nombre</source>
        <translation>the entries %1 and %2 are the same name</translation>
    </message>
    <message>
        <source>no se puede leer la carpeta %1</source>
        <translation>cannot read the folder %1</translation>
    </message>
    <message>
        <source>%1 no tiene un nombre UTF-8 válido; cámbielo de nombre para exportarlo</source>
        <translation>%1 has no valid UTF-8 name; rename it to export it</translation>
    </message>
    <message>
        <source>%1 es un enlace a %2, fuera de la carpeta de escenas; la exportación no sigue enlaces fuera de ella</source>
        <translation>%1 is a link to %2, outside the scene folder; the export does not follow links out of it</translation>
    </message>
    <message>
        <source>%1 no es ni un fichero ni una carpeta</source>
        <translation>%1 is neither a file nor a folder</translation>
    </message>
    <message>
        <source>no se puede añadir %1 al archivo zip: %2</source>
        <translation>cannot add %1 to the zip archive: %2</translation>
    </message>
    <message>
        <source>no se encuentra la carpeta de escenas %1</source>
        <translation>the scene folder %1 cannot be found</translation>
    </message>
    <message>
        <source>el archivo %1 quedaría dentro de la carpeta de escenas; elija otra carpeta</source>
        <translation>the archive %1 would be inside the scene folder; choose another folder</translation>
    </message>
    <message>
        <source>no se puede escribir %1: no es un fichero normal</source>
        <translation>cannot write %1: it is not a regular file</translation>
    </message>
    <message>
        <source>el archivo está dividido en varias partes; únalo con «zip -s 0» y vuelva a importarlo</source>
        <translation>the archive is split into several parts; join it with “zip -s 0” and import it again</translation>
    </message>
    <message>
        <source>%1 no es un archivo zip, o está incompleto</source>
        <translation>%1 is not a zip archive, or it is incomplete</translation>
    </message>
    <message>
        <source>no se puede escribir la entrada %1 en el disco: %2</source>
        <translation>cannot write the entry %1 to the disk: %2</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (%2)</source>
        <translation>the entry %1 is damaged (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene el tamaño que declara</source>
        <translation>the entry %1 does not have the size it declares</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas y no es una carpeta</source>
        <translation>%1 already exists in the scene folder and is not a folder</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas como carpeta</source>
        <translation>%1 already exists in the scene folder as a folder</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1</source>
        <translation>cannot write in the folder %1</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file, folder or entry name inside a reason</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>«%1…%2»</source>
        <extracomment>A long name cut in the middle: its beginning and its end</extracomment>
        <translation>“%1…%2”</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>no se pueden escribir en el disco los ficheros importados: %1</source>
        <translation>cannot write the imported files to the disk: %1</translation>
    </message>
    <message>
        <source>no se puede poner %1 en la carpeta de escenas: %2</source>
        <translation>cannot put %1 in the scene folder: %2</translation>
    </message>
    <message>
        <source>no se puede leer su final</source>
        <translation>its end cannot be read</translation>
    </message>
    <message>
        <source>no tiene directorio central</source>
        <translation>it has no central directory</translation>
    </message>
    <message>
        <source>falta el localizador ZIP64</source>
        <translation>the ZIP64 locator is missing</translation>
    </message>
    <message>
        <source>falta el final ZIP64 del directorio</source>
        <translation>the ZIP64 end of the directory is missing</translation>
    </message>
    <message>
        <source>no se puede leer %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>el directorio central no cabe en el archivo</source>
        <translation>the central directory does not fit in the archive</translation>
    </message>
    <message>
        <source>el directorio central está cortado</source>
        <translation>the central directory is cut short</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (campos extra)</source>
        <translation>the entry %1 is damaged (extra fields)</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (falta su cabecera local)</source>
        <translation>the entry %1 is damaged (its local header is missing)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene otro nombre en su cabecera local</source>
        <translation>the entry %1 has another name in its local header</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (sus datos se salen del archivo)</source>
        <translation>the entry %1 is damaged (its data runs past the archive)</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 comparten sus datos</source>
        <translation>the entries %1 and %2 share their data</translation>
    </message>
    <message>
        <source>la entrada %1 no es un fichero de escenas legible (%2)</source>
        <translation>the entry %1 is not a readable scene file (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre de más de %2 bytes, que el disco no admite</source>
        <translation>the entry %1 has a name of more than %2 bytes, which the disk does not take</translation>
    </message>
    <message>
        <source>la entrada %1 quedaría en una ruta de más de %2 bytes, que el sistema no admite</source>
        <translation>the entry %1 would lie at a path of more than %2 bytes, which the system does not take</translation>
    </message>
    <message>
        <source>el directorio central del archivo ocupa más de %1 MiB</source>
        <translation>the archive&apos;s central directory takes more than %1 MiB</translation>
    </message>
    <message>
        <source>la entrada %1 se expandiría más de %2 veces al descomprimirla</source>
        <translation>the entry %1 would expand more than %2 times once uncompressed</translation>
    </message>
    <message>
        <source>el archivo se expandiría más de %1 veces al descomprimirlo</source>
        <translation>the archive would expand more than %1 times once uncompressed</translation>
    </message>
    <message>
        <source>la importación no aceptaría el archivo: %1</source>
        <translation>the import would not accept the archive: %1</translation>
    </message>
    <message>
        <source>%1 ha cambiado mientras se exportaba</source>
        <translation>%1 changed while it was being exported</translation>
    </message>
</context>
<context>
    <name>SceneImportExport</name>
    <message>
        <source>Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?</source>
        <translation>A file named “%1” already exists in that folder. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Exportación</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>No se han podido exportar las escenas: %1.</source>
        <translation>The scenes could not be exported: %1.</translation>
    </message>
    <message>
        <source>Importación</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importación realizada con éxito. Por favor REINICIE la aplicación.</source>
        <translation>Import completed. Please RESTART the application.</translation>
    </message>
    <message>
        <source>La importación se ha interrumpido: %1. Algunas escenas ya se habían importado.</source>
        <translation>The import was interrupted: %1. Some scenes had already been imported.</translation>
    </message>
    <message>
        <source>No se han podido importar las escenas: %1. No se ha cambiado ninguna escena.</source>
        <translation>The scenes could not be imported: %1. No scene was changed.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>AVISO IMPORTANTE</source>
        <translation>IMPORTANT NOTICE</translation>
    </message>
    <message>
        <source>El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la importación se realice correctamente.</source>
        <translation>The file to import must be in the DOWNLOADS folder for the import to work correctly.</translation>
    </message>
    <message>
        <source>Escoge un fichero de escenas</source>
        <translation>Choose a scene file</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Warning: scenes may be overwritten if they have the same name</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>The previous import could not be finished: %1.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo de escenas: elija un fichero .prs o .zip.</source>
        <translation>“%1” is not a scene archive: choose a .prs or .zip file.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>&amp;Next scene</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>&amp;Previous scene</translation>
    </message>
    <message>
        <source>E&amp;scenas</source>
        <translation>&amp;Scenes</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>the classroom “%1” is no longer in the store</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>the classroom “%1” is already in the store</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>the scene “%1” is no longer in the store</translation>
    </message>
    <message>
        <source>%1 cannot be read, so it is left as it is: %2</source>
        <translation>%1 cannot be read, so it is left as it is: %2</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>another program kept the scene store locked for %1 s (%2); nothing was written</source>
        <translation>another program kept the scene store locked for %1 s (%2); nothing was written</translation>
    </message>
</context>
<context>
    <name>StoreTrash</name>
    <message>
        <source>there is nothing to undo</source>
        <translation>there is nothing to undo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the store again</source>
        <translation>“%1” is in the store again</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>“%1” has changed since</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
</context>
<context>
    <name>UpkeepActions</name>
    <message>
        <source>&amp;Renombrar escena…</source>
        <translation>&amp;Rename scene…</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>Mo&amp;ve up</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Rename c&amp;entre…</translation>
    </message>
    <message>
        <source>Ac&amp;tualizar con la posición actual</source>
        <translation>&amp;Update with the current position</translation>
    </message>
    <message>
        <source>Renombrar au&amp;la o espacio…</source>
        <translation>Rename c&amp;lassroom or space…</translation>
    </message>
</context>
<context>
    <name>UsbFailure</name>
    <message>
        <source>the camera refused the request</source>
        <translation>the camera refused the request</translation>
    </message>
    <message>
        <source>camera unplugged</source>
        <translation>camera unplugged</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no answer in time</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>no answer within %1 ms</translation>
    </message>
    <message>
        <source>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</source>
        <translation>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</translation>
    </message>
    <message>
        <source>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</source>
        <translation>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>the camera is busy (%1): another program or driver holds it</source>
        <translation>the camera is busy (%1): another program or driver holds it</translation>
    </message>
    <message>
        <source>the camera is busy: another program or driver holds it</source>
        <translation>the camera is busy: another program or driver holds it</translation>
    </message>
    <message>
        <source>the request failed on %1</source>
        <translation>the request failed on %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>the request failed</translation>
    </message>
</context>
<context>
    <name>remote::ControlServer</name>
    <message>
        <source>No control socket: %1 is not a private folder of this user</source>
        <translation>No control socket: %1 is not a private folder of this user</translation>
    </message>
    <message>
        <source>Another window already answers norq-camctl; this one does not</source>
        <translation>Another window already answers norq-camctl; this one does not</translation>
    </message>
    <message>
        <source>No control socket: %1</source>
        <translation>No control socket: %1</translation>
    </message>
</context>
</TS>
