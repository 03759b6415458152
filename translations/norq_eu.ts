<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>AppDelegate</name>
    <message>
        <source> — bloqueada</source>
        <translation> — blokeatuta</translation>
    </message>
    <message>
        <source>the window is showing a dialog</source>
        <translation>leihoak elkarrizketa-koadro bat erakusten du</translation>
    </message>
</context>
<context>
    <name>CompactView</name>
    <message>
        <source>Norq. Vista compacta</source>
        <translation>Norq. Ikuspegi trinkoa</translation>
    </message>
    <message>
        <source>Bloquear movimientos</source>
        <translation>Blokeatu mugimenduak</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>El aula o espacio «%1» se ha modificado fuera de la aplicación</source>
        <translation>«%1» gela edo gunea aplikaziotik kanpo aldatu da</translation>
    </message>
    <message>
        <source>Se han cargado sus escenas actuales. Repita la operación.</source>
        <translation>Bere uneko eszenak kargatu dira. Errepikatu eragiketa.</translation>
    </message>
    <message>
        <source>Introduzca el nombre del centro</source>
        <translation>Idatzi zentroaren izena</translation>
    </message>
    <message>
        <source>No se pudo crear el centro «%1»</source>
        <translation>Ezin izan da «%1» zentroa sortu</translation>
    </message>
    <message>
        <source>No se pudo eliminar el centro «%1»</source>
        <translation>Ezin izan da «%1» zentroa ezabatu</translation>
    </message>
    <message>
        <source>Introduzca el nombre del aula o espacio</source>
        <translation>Idatzi gelaren edo gunearen izena</translation>
    </message>
    <message>
        <source>No se pudo guardar el aula o espacio «%1»</source>
        <translation>Ezin izan da «%1» gela edo gunea gorde</translation>
    </message>
    <message>
        <source>No se pudo eliminar el aula o espacio «%1»</source>
        <translation>Ezin izan da «%1» gela edo gunea ezabatu</translation>
    </message>
    <message>
        <source>Introduzca el nombre de la escena</source>
        <translation>Idatzi eszenaren izena</translation>
    </message>
    <message>
        <source>No se pudo guardar la escena «%1»</source>
        <translation>Ezin izan da «%1» eszena gorde</translation>
    </message>
    <message>
        <source>No se pudo eliminar la escena «%1»</source>
        <translation>Ezin izan da «%1» eszena ezabatu</translation>
    </message>
    <message>
        <source>Movimientos bloqueados</source>
        <translation>Mugimenduak blokeatuta</translation>
    </message>
    <message>
        <source>Cámara en «%1»</source>
        <translation>Kamera «%1» eszenan</translation>
    </message>
    <message>
        <source>Cámara movida</source>
        <translation>Kamera mugituta</translation>
    </message>
    <message>
        <source>Cámara movida desde «%1»</source>
        <translation>Kamera «%1» eszenatik mugituta</translation>
    </message>
    <message>
        <source>¿Seguro que desea actualizar la escena «%1» con la posición actual?</source>
        <translation>Ziur «%1» eszena uneko posizioarekin eguneratu nahi duzula?</translation>
    </message>
    <message>
        <source>No se pudo actualizar la escena «%1»</source>
        <translation>Ezin izan da «%1» eszena eguneratu</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre de la escena</source>
        <translation>Idatzi eszenaren izen berria</translation>
    </message>
    <message>
        <source>No se pudo renombrar la escena «%1»</source>
        <translation>Ezin izan zaio «%1» eszenari izena aldatu</translation>
    </message>
    <message>
        <source>No se pudo mover la escena «%1»</source>
        <translation>Ezin izan da «%1» eszena mugitu</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del aula o espacio</source>
        <translation>Idatzi gelaren edo gunearen izen berria</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1»</source>
        <translation>Badago «%1» izeneko gela edo gune bat</translation>
    </message>
    <message>
        <source>No se pudo renombrar el aula o espacio «%1»</source>
        <translation>Ezin izan zaio «%1» gelari edo guneari izena aldatu</translation>
    </message>
    <message>
        <source>Introduzca el nuevo nombre del centro</source>
        <translation>Idatzi zentroaren izen berria</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1»</source>
        <translation>Badago «%1» izeneko zentro bat</translation>
    </message>
    <message>
        <source>No se pudo renombrar el centro «%1»</source>
        <translation>Ezin izan zaio «%1» zentroari izena aldatu</translation>
    </message>
    <message>
        <source>su escena</source>
        <translation>bere eszena</translation>
    </message>
    <message>
        <source>sus %1 escenas</source>
        <translation>bere %1 eszenak</translation>
    </message>
    <message>
        <source>su aula o espacio</source>
        <translation>bere gela edo gunea</translation>
    </message>
    <message>
        <source>sus %1 aulas o espacios</source>
        <translation>bere %1 gela edo guneak</translation>
    </message>
    <message>
        <source>El centro «%1», que no tiene aulas ni espacios</source>
        <translation>«%1» zentroa, gela edo gunerik gabea</translation>
    </message>
    <message>
        <source>El centro «%1», %2 y %3</source>
        <translation>«%1» zentroa, %2 eta %3</translation>
    </message>
    <message>
        <source>El aula o espacio «%1», que no tiene escenas</source>
        <translation>«%1» gela edo gunea, eszenarik gabea</translation>
    </message>
    <message>
        <source>El aula o espacio «%1» y %2</source>
        <translation>«%1» gela edo gunea eta %2</translation>
    </message>
    <message>
        <source>La escena «%1» del aula o espacio «%2»</source>
        <translation>«%2» gelako edo guneko «%1» eszena</translation>
    </message>
    <message>
        <source>No se pudo deshacer la eliminación</source>
        <translation>Ezin izan da ezabaketa desegin</translation>
    </message>
    <message>
        <source>El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»</source>
        <translation>Zentro baten edo gela edo gune baten izenak ezin du «/» edo «.» izan</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el centro?</source>
        <translation>Ziur zentroa ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar el aula o espacio?</source>
        <translation>Ziur gela edo gunea ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>¿Seguro que desea eliminar la escena?</source>
        <translation>Ziur eszena ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Cámara no detectada</source>
        <translation>Ez da kamera detektatu</translation>
    </message>
</context>
<context>
    <name>ControlClient</name>
    <message>
        <source>the window took the request but did not answer</source>
        <translation>leihoak eskaera jaso du baina ez du erantzun</translation>
    </message>
    <message>
        <source>the window&apos;s answer is not JSON</source>
        <translation>leihoaren erantzuna ez da JSON</translation>
    </message>
</context>
<context>
    <name>DesktopIdentity</name>
    <message>
        <source>Norq. Control de cámara</source>
        <translation>Norq. Kamera-kontrola</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Berretsi</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>HOME is not set</source>
        <translation>HOME ez dago ezarrita</translation>
    </message>
    <message>
        <source>HOME is not an absolute path (%1)</source>
        <translation>HOME ez da bide-izen absolutua (%1)</translation>
    </message>
    <message>
        <source>there is no documents folder</source>
        <translation>ez dago dokumentuen karpetarik</translation>
    </message>
</context>
<context>
    <name>HomeFolderCheck</name>
    <message>
        <source>No se encuentra la carpeta de documentos</source>
        <translation>Ez da dokumentuen karpeta aurkitzen</translation>
    </message>
    <message>
        <source>Las escenas se guardan en la carpeta de documentos del usuario, y no se puede saber cuál es: %1. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Eszenak erabiltzailearen dokumentuen karpetan gordetzen dira, eta ezin da jakin zein den: %1. Aplikazioa itxi egingo da Ados sakatzean</translation>
    </message>
</context>
<context>
    <name>InformationPages</name>
    <message>
        <source>Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales para la teledocencia y la interacción con los sistemas multimedia del aula.</source>
        <translation>Norq. Kamera-kontrola Norq Sistemas Audiovisuales enpresaren aplikazio bat da, urrutiko irakaskuntzarako eta gelako multimedia-sistemekin elkarreragiteko.</translation>
    </message>
    <message>
        <source>Para mas información, contacte con </source>
        <translation>Informazio gehiagorako, idatzi helbide honetara: </translation>
    </message>
    <message>
        <source>Versión </source>
        <translation>Bertsioa </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Importar escenas…</source>
        <translation>&amp;Inportatu eszenak…</translation>
    </message>
    <message>
        <source>&amp;Exportar escenas…</source>
        <translation>&amp;Esportatu eszenak…</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>I&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Cámara</source>
        <translation>&amp;Kamera</translation>
    </message>
    <message>
        <source>&amp;Izquierda</source>
        <translation>E&amp;zkerrera</translation>
    </message>
    <message>
        <source>&amp;Derecha</source>
        <translation>E&amp;skuinera</translation>
    </message>
    <message>
        <source>A&amp;rriba</source>
        <translation>&amp;Gora</translation>
    </message>
    <message>
        <source>A&amp;bajo</source>
        <translation>&amp;Behera</translation>
    </message>
    <message>
        <source>A&amp;cercar</source>
        <translation>&amp;Hurbildu</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>&amp;Urrundu</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>Página web de &amp;Norq</source>
        <translation>&amp;Norq-en webgunea</translation>
    </message>
    <message>
        <source>Página web de formación &amp;multimodal</source>
        <translation>Prestakuntza &amp;multimodalaren webgunea</translation>
    </message>
    <message>
        <source>&amp;Acerca de Norq. Control de cámara</source>
        <translation>Norq. Kamera-kontrola aplikazioari &amp;buruz</translation>
    </message>
    <message>
        <source>Bloquear &amp;movimientos</source>
        <translation>Blokeatu &amp;mugimenduak</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ikusi</translation>
    </message>
    <message>
        <source>Vista &amp;compacta</source>
        <translation>Ikuspegi &amp;trinkoa</translation>
    </message>
</context>
<context>
    <name>MovementButtons</name>
    <message>
        <source>Arriba</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Mover la cámara hacia arriba</source>
        <translation>Mugitu kamera gora</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Ezkerrera</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la izquierda</source>
        <translation>Mugitu kamera ezkerrera</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Eskuinera</translation>
    </message>
    <message>
        <source>Mover la cámara hacia la derecha</source>
        <translation>Mugitu kamera eskuinera</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>Mover la cámara hacia abajo</source>
        <translation>Mugitu kamera behera</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Hurbildu</translation>
    </message>
    <message>
        <source>Acercar la imagen</source>
        <translation>Hurbildu irudia</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Urrundu</translation>
    </message>
    <message>
        <source>Alejar la imagen</source>
        <translation>Urrundu irudia</translation>
    </message>
</context>
<context>
    <name>PickerRow</name>
    <message>
        <source>Centro</source>
        <translation>Zentroa</translation>
    </message>
    <message>
        <source>Añadir centro</source>
        <translation>Gehitu zentroa</translation>
    </message>
    <message>
        <source>Eliminar centro</source>
        <translation>Ezabatu zentroa</translation>
    </message>
    <message>
        <source>Crea un centro con el nombre que escriba</source>
        <translation>Zentro bat sortzen du idazten duzun izenarekin</translation>
    </message>
    <message>
        <source>Elimina el centro elegido con todas sus aulas y escenas</source>
        <translation>Aukeratutako zentroa ezabatzen du, bere gela eta eszena guztiekin</translation>
    </message>
    <message>
        <source>Aula/Espacio</source>
        <translation>Gela/Gunea</translation>
    </message>
    <message>
        <source>Añadir aula o espacio</source>
        <translation>Gehitu gela edo gunea</translation>
    </message>
    <message>
        <source>Eliminar aula o espacio</source>
        <translation>Ezabatu gela edo gunea</translation>
    </message>
    <message>
        <source>Crea en el centro elegido un aula o espacio con el nombre que escriba</source>
        <translation>Aukeratutako zentroan gela edo gune bat sortzen du idazten duzun izenarekin</translation>
    </message>
    <message>
        <source>Elimina el aula o espacio elegido con todas sus escenas</source>
        <translation>Aukeratutako gela edo gunea ezabatzen du, bere eszena guztiekin</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Eszena</translation>
    </message>
    <message>
        <source>Añadir escena</source>
        <translation>Gehitu eszena</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Ezabatu eszena</translation>
    </message>
    <message>
        <source>Guarda la posición actual de la cámara como una escena nueva</source>
        <translation>Kameraren uneko posizioa eszena berri gisa gordetzen du</translation>
    </message>
    <message>
        <source>Elimina la escena elegida</source>
        <translation>Aukeratutako eszena ezabatzen du</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Gehitu</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Ezabatu</translation>
    </message>
</context>
<context>
    <name>PositionService</name>
    <message>
        <source>Error en la comunicación con la cámara</source>
        <translation>Errorea kamerarekin komunikatzean</translation>
    </message>
    <message>
        <source>No se detecta la cámara. La aplicación finalizará al pulsar en aceptar</source>
        <translation>Ez da kamera detektatzen. Aplikazioa itxi egingo da Ados sakatzean</translation>
    </message>
</context>
<context>
    <name>QtToolkit</name>
    <message>
        <source>No se ha podido abrir la página web</source>
        <translation>Ezin izan da webgunea ireki</translation>
    </message>
    <message>
        <source>Copie esta dirección en su navegador:</source>
        <translation>Kopiatu helbide hau zure nabigatzailean:</translation>
    </message>
</context>
<context>
    <name>SceneImportExport</name>
    <message>
        <source>Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?</source>
        <translation>Badago «%1» izeneko fitxategi bat karpeta horretan. Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>Exportación</source>
        <translation>Esportazioa</translation>
    </message>
    <message>
        <source>No se han podido exportar las escenas: %1.</source>
        <translation>Ezin izan dira eszenak esportatu: %1.</translation>
    </message>
    <message>
        <source>Importación</source>
        <translation>Inportazioa</translation>
    </message>
    <message>
        <source>Importación realizada con éxito. Por favor REINICIE la aplicación.</source>
        <translation>Inportazioa ondo egin da. Mesedez, BERRABIARAZI aplikazioa.</translation>
    </message>
    <message>
        <source>La importación se ha interrumpido: %1. Algunas escenas ya se habían importado.</source>
        <translation>Inportazioa eten egin da: %1. Eszena batzuk inportatuta zeuden jada.</translation>
    </message>
    <message>
        <source>No se han podido importar las escenas: %1. No se ha cambiado ninguna escena.</source>
        <translation>Ezin izan dira eszenak inportatu: %1. Ez da eszenarik aldatu.</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ordeztu</translation>
    </message>
    <message>
        <source>AVISO IMPORTANTE</source>
        <translation>OHAR GARRANTZITSUA</translation>
    </message>
    <message>
        <source>El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la importación se realice correctamente.</source>
        <translation>Inportatu beharreko fitxategiak DESKARGAK karpetan egon behar du inportazioa behar bezala egiteko.</translation>
    </message>
    <message>
        <source>Escoge un fichero de escenas</source>
        <translation>Aukeratu eszena-fitxategi bat</translation>
    </message>
    <message>
        <source>Atención, las escenas podrían sobreescribirse si tienen el mismo nombre</source>
        <translation>Kontuz, eszenak gainidatz litezke izen bera badute</translation>
    </message>
    <message>
        <source>No se ha podido terminar la importación anterior: %1.</source>
        <translation>Ezin izan da aurreko inportazioa amaitu: %1.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>&amp;Escenas</source>
        <translation>&amp;Eszenak</translation>
    </message>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>&amp;Hurrengo eszena</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>&amp;Aurreko eszena</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>the classroom &quot;%1&quot; is no longer in the store</source>
        <translation>«%1» gela edo gunea ez dago jada eszenen biltegian</translation>
    </message>
    <message>
        <source>the classroom &quot;%1&quot; is already in the store</source>
        <translation>«%1» gela edo gunea badago jada eszenen biltegian</translation>
    </message>
    <message>
        <source>the scene &quot;%1&quot; is no longer in the store</source>
        <translation>«%1» eszena ez dago jada eszenen biltegian</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>another program kept the scene store locked for %1 s (%2); nothing was written</source>
        <translation>beste programa batek eszenen biltegia blokeatuta izan du %1 segundoz (%2); ez da ezer idatzi</translation>
    </message>
</context>
<context>
    <name>StoreTrash</name>
    <message>
        <source>there is nothing to undo</source>
        <translation>ez dago desegiteko ezer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the store again</source>
        <translation>«%1» berriro dago eszenen biltegian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed since</source>
        <translation>«%1» aldatu egin da harrezkero</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>No space left on device</source>
        <translation>Ez dago lekurik gailuan</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disko-kuota gainditu da</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Irakurtzeko soilik den fitxategi-sistema</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Baimena ukatuta</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Eragiketa ez dago baimenduta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Fitxategi-izen luzeegia</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ez dago horrelako fitxategi edo karpetarik</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ezin da gailu batetik bestera mugitu</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fitxategia badago lehendik</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ez da karpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Karpeta bat da</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Karpeta ez dago hutsik</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fitxategi handiegia</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Sarrera/irteerako errorea</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gailua edo baliabidea lanpetuta dago</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Esteka sinbolikoen maila gehiegi</translation>
    </message>
</context>
<context>
    <name>UpkeepActions</name>
    <message>
        <source>&amp;Actualizar con la posición actual</source>
        <translation>&amp;Eguneratu uneko posizioarekin</translation>
    </message>
    <message>
        <source>&amp;Renombrar escena…</source>
        <translation>Aldatu eszenaren i&amp;zena…</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>&amp;Igo</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>&amp;Jaitsi</translation>
    </message>
    <message>
        <source>Renombrar a&amp;ula o espacio…</source>
        <translation>Aldatu &amp;gelaren edo gunearen izena…</translation>
    </message>
    <message>
        <source>Renombrar &amp;centro…</source>
        <translation>&amp;Aldatu zentroaren izena…</translation>
    </message>
</context>
<context>
    <name>UpkeepCommands</name>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION 1etik %1era bitarteko zenbaki osoa izan behar da</translation>
    </message>
</context>
<context>
    <name>remote::ControlServer</name>
    <message>
        <source>No control socket: %1 is not a private folder of this user</source>
        <translation>Ez dago kontrol-socketik: %1 ez da erabiltzaile honen karpeta pribatua</translation>
    </message>
    <message>
        <source>Another window already answers norq-camctl; this one does not</source>
        <translation>Beste leiho batek erantzuten dio jada norq-camctl-i; honek ez</translation>
    </message>
    <message>
        <source>No control socket: %1</source>
        <translation>Ez dago kontrol-socketik: %1</translation>
    </message>
</context>
</TS>
