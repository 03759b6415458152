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
        <source>No se detecta la cámara. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Non se detecta a cámara. A aplicación pecharase ao premer Aceptar</translation>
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
        <translation>Escolle un ficheiro de escenas</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Atención, as escenas poderían sobrescribirse se teñen o mesmo nome</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>Non se puido rematar a importación anterior: %1.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>&amp;Escenas</source>
        <translation>&amp;Escenas</translation>
    </message>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>Escena &amp;seguinte</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>Escena &amp;anterior</translation>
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
        <source>&amp;Actualizar con la posición actual</source>
        <translation>&amp;Actualizar coa posición actual</translation>
    </message>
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
        <source>Renombrar a&amp;ula o espacio…</source>
        <translation>Renomear au&amp;la ou espazo…</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Renomear &amp;centro…</translation>
    </message>
</context>
<context>
    <name>UpkeepCommands</name>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION ten que ser un número enteiro do 1 ao %1</translation>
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
