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
        <translation>A&amp;munt</translation>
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
        <source>No se detecta la cámara. La aplicación finalizará al pulsar en aceptar</source>
        <translation>No es detecta la càmera. L&apos;aplicació es tancarà quan premeu D&apos;acord</translation>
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
        <translation>Tria un fitxer d&apos;escenes</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Atenció, les escenes es podrien sobreescriure si tenen el mateix nom</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>No s&apos;ha pogut acabar la importació anterior: %1.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>&amp;Escenas</source>
        <translation>&amp;Escenes</translation>
    </message>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>Escena &amp;següent</translation>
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
        <translation>no hi ha res per desfer</translation>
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
        <source>&amp;Actualizar con la posición actual</source>
        <translation>&amp;Actualitza amb la posició actual</translation>
    </message>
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
        <source>Renombrar a&amp;ula o espacio…</source>
        <translation>Canvia el nom de l&apos;a&amp;ula o espai…</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>Canvia el nom del c&amp;entre…</translation>
    </message>
</context>
<context>
    <name>UpkeepCommands</name>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION ha de ser un nombre enter de l&apos;1 al %1</translation>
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
