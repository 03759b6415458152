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
        <translation>The scene “%1” of the classroom or space “%2”</translation>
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
        <translation>The documents folder is not found</translation>
    </message>
    <message>
        <source>Las escenas se guardan en la carpeta de documentos del usuario, y no se puede saber cuál es: %1. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Scenes are kept in the user&apos;s documents folder, and it cannot be told which that is: %1. The application will close when you press OK</translation>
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
        <translation>Bring the picture closer</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Alejar la imagen</source>
        <translation>Take the picture further away</translation>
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
        <source>No se detecta la cámara. La aplicación finalizará al pulsar en aceptar</source>
        <translation>The camera is not detected. The application will close when you press OK</translation>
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
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>&amp;Escenas</source>
        <translation>&amp;Scenes</translation>
    </message>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>&amp;Next scene</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>&amp;Previous scene</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>the classroom &quot;%1&quot; is no longer in the store</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>the classroom &quot;%1&quot; is already in the store</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>the scene &quot;%1&quot; is no longer in the store</translation>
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
        <translation>&quot;%1&quot; is in the store again</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>&quot;%1&quot; has changed since</translation>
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
        <source>&amp;Actualizar con la posición actual</source>
        <translation>&amp;Update with the current position</translation>
    </message>
    <message>
        <source>&amp;Renombrar escena…</source>
        <translation>&amp;Rename scene…</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>Move u&amp;p</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Renombrar a&amp;ula o espacio…</source>
        <translation>Rename c&amp;lassroom or space…</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Rename c&amp;entre…</translation>
    </message>
</context>
<context>
    <name>UpkeepCommands</name>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION must be a whole number from 1 to %1</translation>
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
