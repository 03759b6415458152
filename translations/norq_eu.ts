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
    <message>
        <source>The camera cannot be claimed for this window: %1</source>
        <translation>Leiho honek ezin du kamera bereganatu: %1</translation>
    </message>
</context>
<context>
    <name>Camctl</name>
    <message>
        <source>%1 classroom file</source>
        <translation>%1 gela-fitxategi</translation>
    </message>
    <message>
        <source>%1 classroom files</source>
        <translation>%1 gela-fitxategi</translation>
    </message>
    <message>
        <source>the standard input holds more than %1 MiB, which is no scene archive</source>
        <translation>sarrera estandarrak %1 MiB baino gehiago ditu; ez da eszena-artxibo bat</translation>
    </message>
    <message>
        <source>export failed: %1</source>
        <translation>esportazioak huts egin du: %1</translation>
    </message>
    <message>
        <source>the standard output is a terminal; redirect it to a file or a pipe, or give a FILE</source>
        <translation>irteera estandarra terminal bat da; birbideratu fitxategi batera edo kanalizazio batera, edo eman FILE bat</translation>
    </message>
    <message>
        <source>exported %1 from %2 to %3</source>
        <translation>%2 karpetatik %1 esportatu dira hona: %3</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>ezin da irteera estandarrean idatzi: %1</translation>
    </message>
    <message>
        <source>exported %1 from %2 to the standard output</source>
        <translation>%2 karpetatik %1 esportatu dira irteera estandarrera</translation>
    </message>
    <message>
        <source>import failed: %1</source>
        <translation>inportazioak huts egin du: %1</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>ezin da sarrera estandarra irakurri: %1</translation>
    </message>
    <message>
        <source>the scene store is unchanged</source>
        <translation>eszenen biltegia ez da aldatu</translation>
    </message>
    <message>
        <source>some files were already replaced; export the store to check it</source>
        <translation>fitxategi batzuk ordeztuta daude jada; esportatu biltegia egiaztatzeko</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>%1 inportatu dira hona: %2</translation>
    </message>
    <message>
        <source>the whole scene store as a .prs archive
(FILE - : to stdout)</source>
        <translation>eszenen biltegi osoa .prs artxibo gisa
(FILE - : irteera estandarrera)</translation>
    </message>
    <message>
        <source>unpack a .prs archive into the scene store,
replacing classrooms of the same name
(FILE - : from stdin)</source>
        <translation>deskonprimitu .prs artxibo bat eszenen biltegian,
izen bereko gelak ordeztuz
(FILE - : sarrera estandarretik)</translation>
    </message>
    <message>
        <source>not a UVC camera: %1</source>
        <translation>ez da UVC kamera bat: %1</translation>
    </message>
    <message>
        <source>no UVC camera with serial number %1</source>
        <translation>ez dago %1 serie-zenbakia duen UVC kamerarik</translation>
    </message>
    <message>
        <source>no camera found</source>
        <translation>ez da kamerarik aurkitu</translation>
    </message>
    <message>
        <source>unknown control: %1</source>
        <translation>kontrol ezezaguna: %1</translation>
    </message>
    <message>
        <source>controls:</source>
        <translation>kontrolak:</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>ezin da %1 kontrolera iritsi: %2</translation>
    </message>
    <message>
        <source>the camera does not offer %1</source>
        <translation>kamerak ez du %1 eskaintzen</translation>
    </message>
    <message>
        <source>no UVC camera found</source>
        <translation>ez da UVC kamerarik aurkitu</translation>
    </message>
    <message>
        <source>advertised but refused: %1: %2</source>
        <translation>iragarrita baina ukatuta: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>ezin da %1 irakurri: %2</translation>
    </message>
    <message>
        <source>the camera&apos;s value of %1 does not print</source>
        <translation>kameraren %1 balioa ezin da erakutsi</translation>
    </message>
    <message>
        <source>not a value for %1: %2</source>
        <translation>ez da %1 kontrolerako balio bat: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>ezin da %1 idatzi: %2</translation>
    </message>
    <message>
        <source>%1 has no default to reset to</source>
        <translation>%1 kontrolak ez du balio lehenetsirik berrezartzeko</translation>
    </message>
    <message>
        <source>cannot reset %1: %2</source>
        <translation>ezin da %1 berrezarri: %2</translation>
    </message>
    <message>
        <source> (a whole number)</source>
        <translation> (zenbaki oso bat)</translation>
    </message>
    <message>
        <source>every UVC camera found</source>
        <translation>aurkitutako UVC kamera guztiak</translation>
    </message>
    <message>
        <source>the controls the camera offers, with their ranges</source>
        <translation>kamerak eskaintzen dituen kontrolak, tarteekin</translation>
    </message>
    <message>
        <source>the current value of a control</source>
        <translation>kontrol baten uneko balioa</translation>
    </message>
    <message>
        <source>set a control (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</source>
        <translation>ezarri kontrol bat (&quot;{100,-200}&quot;, &quot;{pan=0,tilt=0}&quot;,
&quot;0.5&quot;, &quot;default&quot;, &quot;minimum&quot;, &quot;maximum&quot;, ...)</translation>
    </message>
    <message>
        <source>set a control to its default</source>
        <translation>ezarri kontrol bat bere balio lehenetsian</translation>
    </message>
    <message>
        <source>pan, tilt (position units) and zoom</source>
        <translation>pan, tilt (posizio-unitatetan) eta zoom</translation>
    </message>
    <message>
        <source>no camera 2574:09C0 found</source>
        <translation>ez da 2574:09C0 kamerarik aurkitu</translation>
    </message>
    <message>
        <source>the camera did not carry out the request</source>
        <translation>kamerak ez du eskaera bete</translation>
    </message>
    <message>
        <source>the camera did not carry out the request: %1</source>
        <translation>kamerak ez du eskaera bete: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 aukerak balio bat behar du</translation>
    </message>
    <message>
        <source>%1: not a number: %2</source>
        <translation>%1: ez da zenbaki bat: %2</translation>
    </message>
    <message>
        <source>%1: not a USB ID: %2</source>
        <translation>%1: ez da USB identifikatzaile bat: %2</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>aukera ezezaguna: %1</translation>
    </message>
    <message>
        <source>--vendor-id and --product-id go together</source>
        <translation>--vendor-id eta --product-id elkarrekin doaz</translation>
    </message>
    <message>
        <source>choose the camera one way: by location, IDs, device or serial</source>
        <translation>aukeratu kamera modu bakarrean: kokapenaren, identifikatzaileen, gailuaren edo serie-zenbakiaren bidez</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>erabilera: %1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>aginduak:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>aukerak:</translation>
    </message>
    <message>
        <source>the camera at this USB location</source>
        <translation>USB kokapen honetako kamera</translation>
    </message>
    <message>
        <source>the first camera with these USB IDs (hexadecimal
as lsusb prints them, 0x..., or decimal)</source>
        <translation>USB identifikatzaile hauek dituen lehen kamera
(hamaseitarrak, lsusb-k erakusten dituen bezala,
0x..., edo hamartarrak)</translation>
    </message>
    <message>
        <source>the camera behind /dev/videoN, /dev/v4l/by-id/...
or /dev/v4l/by-path/...</source>
        <translation>/dev/videoN, /dev/v4l/by-id/... edo
/dev/v4l/by-path/... nodoaren kamera</translation>
    </message>
    <message>
        <source>the camera with this USB serial number
(each of these for %1)</source>
        <translation>USB serie-zenbaki hau duen kamera
(hauetako bakoitza %1 aginduetarako)</translation>
    </message>
    <message>
        <source>one JSON document (UTF-8) instead of text
(for %1)</source>
        <translation>JSON dokumentu bat (UTF-8) testuaren ordez
(%1 aginduetarako)</translation>
    </message>
    <message>
        <source>serve: where to listen (127.0.0.1:8470)</source>
        <translation>serve: non entzun (127.0.0.1:8470)</translation>
    </message>
    <message>
        <source>serve: the bearer token&apos;s file (made 0600 when
absent); needed to listen beyond loopback</source>
        <translation>serve: sarbide-tokenaren fitxategia (0600 gisa
sortzen da ez badago); loopback-etik kanpo
entzuteko behar da</translation>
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
        <translation>Aukerarik gabe, kamera bateragarria (2574:09C0) erabiltzen da. Irteera-egoera: 0 ongi,
1 ez dago kamerarik edo kontrolik (scenes, recall: ezin da biltegiaren karpeta
  zerrendatu; window, select: ez dago leihorik martxan),
2 erabilera-errorea (recall, save, update, rename, reorder: ez dago zentro,
  gela edo eszena hori; rename: izen berria erabilita dago edo ez da izen bat),
3 kamerak eskaera ukatu du edo balioa ezin izan da interpretatu,
4 ezin izan da artxiboa idatzi, edo inportatzean ukatu egin da edo hondatuta zegoen,
5 ezin izan da eszena (edo haren aldaketa) gorde,
6 leihoak elkarrizketa-koadro bat erakusten du edo ez du erantzun,
7 kamera blokeatuta dago leihoan.
Leihoa martxan dagoen bitartean, recall, move, position, save eta update haren bidez doaz.
Sarbide-bidea NORQ_USB_BACKEND aldagaiarekin aukeratzen da (auto, libusb, v4l2, simulated).
</translation>
    </message>
    <message>
        <source>the last import could not be finished: %1</source>
        <translation>ezin izan da azken inportazioa amaitu: %1</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>agindu ezezaguna: %1</translation>
    </message>
    <message>
        <source>--json is for %1</source>
        <translation>--json %1 aginduetarako da</translation>
    </message>
    <message>
        <source>--location-id, --vendor-id, --product-id, --device and --serial are for %1</source>
        <translation>--location-id, --vendor-id, --product-id, --device eta --serial %1 aginduetarako dira</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 aginduak ez du argumenturik onartzen</translation>
    </message>
    <message>
        <source>there is no scene store: %1</source>
        <translation>ez dago eszenen biltegirik: %1</translation>
    </message>
    <message>
        <source>a scene name cannot be empty</source>
        <translation>eszena baten izena ezin da hutsik egon</translation>
    </message>
    <message>
        <source>the scene could not be saved: %1</source>
        <translation>ezin izan da eszena gorde: %1</translation>
    </message>
    <message>
        <source>every stored scene: centre, classroom, scene,
pan, tilt, zoom (tab-separated; a tab, newline,
carriage return or backslash in a name is
written \t, \n, \r, \\)</source>
        <translation>gordetako eszena guztiak: zentroa, gela, eszena,
pan, tilt, zoom (tabulazioz bereizita; izen bateko
tabulazioa, lerro-jauzia, orga-itzulera edo
alderantzizko barra \t, \n, \r, \\ gisa idazten da)</translation>
    </message>
    <message>
        <source>drive the camera to a stored scene</source>
        <translation>eraman kamera gordetako eszena batera</translation>
    </message>
    <message>
        <source>store the camera&apos;s position as a new scene at the
end of an existing classroom</source>
        <translation>gorde kameraren posizioa eszena berri gisa
lehendik dagoen gela baten amaieran</translation>
    </message>
    <message>
        <source>--listen takes ADDRESS:PORT, such as 127.0.0.1:8470</source>
        <translation>--listen aukerak ADDRESS:PORT behar du, adibidez 127.0.0.1:8470</translation>
    </message>
    <message>
        <source>listening beyond loopback needs --token-file</source>
        <translation>loopback-etik kanpo entzuteko --token-file behar da</translation>
    </message>
    <message>
        <source>the token file %1 cannot be used: %2</source>
        <translation>ezin da %1 token-fitxategia erabili: %2</translation>
    </message>
    <message>
        <source>a new token is in %1</source>
        <translation>token berri bat dago hemen: %1</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>ezin da %1 helbidean entzun: %2</translation>
    </message>
    <message>
        <source>centres: %1</source>
        <translation>zentroak: %1</translation>
    </message>
    <message>
        <source>classrooms: %1</source>
        <translation>gelak: %1</translation>
    </message>
    <message>
        <source>no centre &quot;%1&quot;</source>
        <translation>ez dago «%1» zentrorik</translation>
    </message>
    <message>
        <source>no classroom &quot;%1&quot; in centre &quot;%2&quot;</source>
        <translation>ez dago «%1» gelarik «%2» zentroan</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(bat ere ez)</translation>
    </message>
    <message>
        <source>no scene &quot;%1&quot; in classroom &quot;%2&quot; of centre &quot;%3&quot;</source>
        <translation>ez dago «%1» eszenarik «%3» zentroko «%2» gelan</translation>
    </message>
    <message>
        <source>scenes: %1</source>
        <translation>eszenak: %1</translation>
    </message>
    <message>
        <source>the scene could not be updated: %1</source>
        <translation>ezin izan da eszena eguneratu: %1</translation>
    </message>
    <message>
        <source>the centre could not be renamed: %1</source>
        <translation>ezin izan zaio zentroari izena aldatu: %1</translation>
    </message>
    <message>
        <source>the classroom could not be renamed: %1</source>
        <translation>ezin izan zaio gelari izena aldatu: %1</translation>
    </message>
    <message>
        <source>the scene could not be renamed: %1</source>
        <translation>ezin izan zaio eszenari izena aldatu: %1</translation>
    </message>
    <message>
        <source>POSITION must be a whole number from 1 to %1</source>
        <translation>POSITION 1etik %1era bitarteko zenbaki osoa izan behar da</translation>
    </message>
    <message>
        <source>the scene could not be moved: %1</source>
        <translation>ezin izan da eszena mugitu: %1</translation>
    </message>
    <message>
        <source>store the camera&apos;s position in an existing scene,
which keeps its name and place</source>
        <translation>gorde kameraren posizioa lehendik dagoen eszena
batean; izena eta lekua ez dira aldatzen</translation>
    </message>
    <message>
        <source>rename the last level named: a centre, a
classroom or a scene</source>
        <translation>aldatu adierazitako azken mailaren izena:
zentro bat, gela bat edo eszena bat</translation>
    </message>
    <message>
        <source>move a scene to a place in its classroom
(1 is the first)</source>
        <translation>eraman eszena bat bere gelako leku batera
(1 lehena da)</translation>
    </message>
    <message>
        <source>no window runs</source>
        <translation>ez dago leihorik martxan</translation>
    </message>
    <message>
        <source>the window&apos;s selection (centre, classroom, scene,
locked or unlocked; tab-separated) and the
classroom&apos;s scene names, one a line</source>
        <translation>leihoko hautapena (zentroa, gela, eszena,
locked edo unlocked; tabulazioz bereizita) eta
gelako eszenen izenak, bana lerro bakoitzean</translation>
    </message>
    <message>
        <source>select in the window without moving the camera</source>
        <translation>hautatu leihoan kamera mugitu gabe</translation>
    </message>
    <message>
        <source>no camera that can move found</source>
        <translation>ez da mugi daitekeen kamerarik aurkitu</translation>
    </message>
    <message>
        <source>the cameras that can move: name, IDs, serial, port, node, moves</source>
        <translation>mugi daitezkeen kamerak: izena, identifikatzaileak, serie-zenbakia, ataka, nodoa, mugimenduak</translation>
    </message>
    <message>
        <source>camera: %1</source>
        <translation>kamera: %1</translation>
    </message>
    <message>
        <source>camera %1 is not attached</source>
        <translation>%1 kamera ez dago konektatuta</translation>
    </message>
    <message>
        <source>serve: a name panels reach this computer by
(repeatable; the listen address and localhost
always work)</source>
        <translation>serve: panelek ordenagailu honetara iristeko izena
(errepikagarria; entzuteko helbideak eta localhost-ek
beti balio dute)</translation>
    </message>
    <message>
        <source>serve: HTTPS with this certificate (PEM) and
its key</source>
        <translation>serve: HTTPS ziurtagiri honekin (PEM) eta
bere gakoarekin</translation>
    </message>
    <message>
        <source>--listen, --token-file, --allow-host, --tls-cert and --tls-key are for serve</source>
        <translation>--listen, --token-file, --allow-host, --tls-cert eta --tls-key serve-rentzat dira</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together</source>
        <translation>--tls-cert eta --tls-key elkarrekin doaz</translation>
    </message>
    <message>
        <source>cannot serve HTTPS: %1</source>
        <translation>ezin da HTTPS zerbitzatu: %1</translation>
    </message>
    <message>
        <source>warning: without --tls-cert and --tls-key the token travels in clear over the network</source>
        <translation>abisua: --tls-cert eta --tls-key gabe tokena argi bidaiatzen da sarean</translation>
    </message>
    <message>
        <source>the HTTP API for room panels (docs/http-api.md);
--listen ADDRESS:PORT, --token-file FILE,
--allow-host NAME, --tls-cert FILE --tls-key FILE</source>
        <translation>gelako panelentzako HTTP APIa (docs/http-api.md);
--listen HELBIDEA:ATAKA, --token-file FITXATEGIA,
--allow-host IZENA, --tls-cert FITXATEGIA --tls-key FITXATEGIA</translation>
    </message>
    <message>
        <source>%1: set to 0 (stopped), not to its default</source>
        <translation>%1: 0 ezarri da (geldirik), ez lehenetsitako balioa</translation>
    </message>
    <message>
        <source>move like a window button, by DELTA; or continuously at S
(-1 to 1 of the camera&apos;s speed) for SECONDS (1, at most 30)</source>
        <translation>leihoko botoi batek bezala mugitu, DELTA; edo etengabe S abiaduran
(kameraren abiaduraren -1etik 1era) SECONDS segundoz (1, gehienez 30)</translation>
    </message>
    <message>
        <source>--speed and --for are for move</source>
        <translation>--speed eta --for move-rentzat dira</translation>
    </message>
    <message>
        <source> (S from -1 to 1, SECONDS above 0 and at most 30)</source>
        <translation> (S -1etik 1era, SECONDS 0 baino gehiago eta gehienez 30)</translation>
    </message>
    <message>
        <source>the camera does not offer %1, which continuous moves need</source>
        <translation>kamerak ez du %1 eskaintzen, eta mugimendu jarraituek behar dute</translation>
    </message>
    <message>
        <source>the archive commands cannot be loaded: %1</source>
        <translation>ezin dira artxibo-aginduak kargatu: %1</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>ezin da %1 exekutatu: %2</translation>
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
    <message>
        <source>Escena elegida</source>
        <translation>Aukeratutako eszena</translation>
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
        <translation>Haren uneko eszenak kargatu dira. Errepikatu eragiketa.</translation>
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
    <message>
        <source>El aula o espacio «%1» se ha modificado desde la eliminación</source>
        <translation>«%1» gela edo gunea aldatu egin da ezabatu zenetik</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un centro «%1»</source>
        <translation>Badago berriz «%1» izeneko zentro bat</translation>
    </message>
    <message>
        <source>Ya existe de nuevo un aula o espacio «%1»</source>
        <translation>Badago berriz «%1» izeneko gela edo gune bat</translation>
    </message>
    <message>
        <source>Ya existe un centro «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Badago «%1» izeneko zentro bat, maiuskuletan eta minuskuletan soilik desberdina</translation>
    </message>
    <message>
        <source>Ya existe un aula o espacio «%1», que solo se diferencia en mayúsculas y minúsculas</source>
        <translation>Badago «%1» izeneko gela edo gune bat, maiuskuletan eta minuskuletan soilik desberdina</translation>
    </message>
    <message>
        <source>En Windows y macOS los dos nombres serían uno solo.</source>
        <translation>Windows eta macOS sistemetan bi izenak bakar bat lirateke.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a camera&apos;s name, %2 what the line says of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>La cámara de «%1» no está conectada</source>
        <translation>«%1»(e)ren kamera ez dago konektatuta</translation>
    </message>
    <message>
        <source>La escena se guardó con la cámara %1, que no está conectada. No se ha movido ninguna cámara.</source>
        <translation>Eszena %1 kamerarekin gorde zen, eta kamera hori ez dago konektatuta. Ez da kamerarik mugitu.</translation>
    </message>
    <message>
        <source>Cámara en movimiento</source>
        <translation>Kamera mugitzen</translation>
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
    <message>
        <source>the window was not asked: %1</source>
        <translation>ez zaio leihoari galdetu: %1</translation>
    </message>
    <message>
        <source>the control socket is not this user&apos;s window&apos;s</source>
        <translation>kontrol-socketa ez da erabiltzaile honen leihoarena</translation>
    </message>
    <message>
        <source>%1 cannot be checked: %2</source>
        <translation>ezin da %1 egiaztatu: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 ez da erabiltzaile honen karpeta pribatua</translation>
    </message>
    <message>
        <source>a window owns the camera and cannot be asked</source>
        <translation>leiho batek du kamera, eta ezin zaio eskatu</translation>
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
    <message>
        <source>Cámara en &amp;uso</source>
        <translation>Erabiltzen ari den &amp;kamera</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Abiadura</translation>
    </message>
    <message>
        <source>&amp;Lenta</source>
        <translation>&amp;Motela</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normala</translation>
    </message>
    <message>
        <source>&amp;Rápida</source>
        <translation>&amp;Azkarra</translation>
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
    <name>PanelPage</name>
    <message>
        <source>Mando de la cámara</source>
        <translation>Kameraren urruneko agintea</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Eszenak</translation>
    </message>
    <message>
        <source>Mover la cámara</source>
        <translation>Mugitu kamera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Este aula o espacio no tiene escenas</source>
        <translation>Gela edo gune honek ez du eszenarik</translation>
    </message>
    <message>
        <source>Clave de acceso</source>
        <translation>Sarbide-gakoa</translation>
    </message>
    <message>
        <source>La clave está en el ordenador del aula, en el archivo que indicó norq-camctl serve.</source>
        <translation>Gakoa gelako ordenagailuan dago, norq-camctl serve-k adierazitako fitxategian.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Sartu</translation>
    </message>
    <message>
        <source>Olvidar la clave</source>
        <translation>Ahaztu gakoa</translation>
    </message>
    <message>
        <source>La clave no es válida</source>
        <translation>Gakoak ez du balio</translation>
    </message>
    <message>
        <source>Sin conexión con el ordenador del aula</source>
        <translation>Ez dago konexiorik gelako ordenagailuarekin</translation>
    </message>
    <message>
        <source>El bloqueo solo funciona con la ventana abierta</source>
        <translation>Blokeoak leihoa irekita dagoenean bakarrik funtzionatzen du</translation>
    </message>
    <message>
        <source>No se pudo: %1</source>
        <translation>Ezin izan da: %1</translation>
    </message>
</context>
<context>
    <name>PanelTls</name>
    <message>
        <source>this Qt has no TLS support</source>
        <translation>Qt honek ez du TLS euskarririk</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 fitxategiak ez du PEM ziurtagiririk</translation>
    </message>
    <message>
        <source>%1 holds no unencrypted RSA or EC key in PEM</source>
        <translation>%1 fitxategiak ez du zifratu gabeko RSA edo EC gakorik PEM formatuan</translation>
    </message>
</context>
<context>
    <name>PanelToken</name>
    <message>
        <source>other users may read it (chmod 600 it)</source>
        <translation>beste erabiltzaile batzuek irakur dezakete (egin chmod 600)</translation>
    </message>
    <message>
        <source>it holds fewer than %1 characters</source>
        <translation>%1 karaktere baino gutxiago ditu</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ez da fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>it holds a blank or control character, which a client cannot send</source>
        <translation>hutsune bat edo kontrol-karaktere bat du, eta bezero batek ezin du bidali</translation>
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
        <source>No se detecta la cámara. La aplicación sigue abierta y volverá a usarla en cuanto se conecte de nuevo.</source>
        <translation>Ez da kamera detektatzen. Aplikazioak irekita jarraitzen du, eta kamera berriro konektatzen denean erabiliko du.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Karpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Lasterbidea</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxategia</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ezezaguna</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ktrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maius</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Zenb</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuina</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Orria gora</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Orria behera</translation>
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
    <name>SceneArchive</name>
    <message>
        <source>no se puede leer %1: %2</source>
        <translation>ezin da %1 irakurri: %2</translation>
    </message>
    <message>
        <source>%1 no es un registro de importación válido</source>
        <translation>%1 ez da inportazio-erregistro baliozkoa</translation>
    </message>
    <message>
        <source>no se puede terminar la importación anterior en %1: %2</source>
        <translation>ezin da aurreko inportazioa amaitu (%1): %2</translation>
    </message>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>ezin da %1 idatzi: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1: %2</source>
        <translation>ezin da %1 karpetan idatzi: %2</translation>
    </message>
    <message>
        <source>no se puede borrar %1</source>
        <translation>ezin da %1 ezabatu</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre UTF-8 válido</source>
        <translation>%1 sarrerak ez du UTF-8 izen baliozkorik</translation>
    </message>
    <message>
        <source>la entrada %1 tiene caracteres de control en su nombre</source>
        <translation>%1 sarrerak kontrol-karaktereak ditu izenean</translation>
    </message>
    <message>
        <source>la entrada %1 es un enlace simbólico</source>
        <translation>%1 sarrera esteka sinbolikoa da</translation>
    </message>
    <message>
        <source>la entrada %1 es un fichero especial</source>
        <translation>%1 sarrera fitxategi berezia da</translation>
    </message>
    <message>
        <source>la entrada %1 tiene una ruta absoluta</source>
        <translation>%1 sarrerak bide-izen absolutua du</translation>
    </message>
    <message>
        <source>la entrada %1 sale de la carpeta de escenas</source>
        <translation>%1 sarrera eszenen karpetatik ateratzen da</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene un nombre de fichero válido</source>
        <translation>%1 sarrerak ez du fitxategi-izen baliozkorik</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre que empieza o acaba en un espacio</source>
        <translation>%1 sarreraren izena zuriune batekin hasten edo amaitzen da</translation>
    </message>
    <message>
        <source>el archivo está dañado (%1)</source>
        <translation>artxiboa hondatuta dago (%1)</translation>
    </message>
    <message>
        <source>el archivo está dañado (su directorio central es incoherente)</source>
        <translation>artxiboa hondatuta dago (bere direktorio zentrala ez da koherentea)</translation>
    </message>
    <message>
        <source>la entrada %1 está cifrada</source>
        <translation>%1 sarrera zifratuta dago</translation>
    </message>
    <message>
        <source>la entrada %1 ocuparía más de 8 MiB al descomprimirla</source>
        <translation>%1 sarrerak 8 MiB baino gehiago hartuko lituzke deskonprimitzean</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>artxiboa hutsik dago</translation>
    </message>
    <message>
        <source>el archivo tiene más de %1 entradas</source>
        <translation>artxiboak %1 sarrera baino gehiago ditu</translation>
    </message>
    <message>
        <source>el archivo ocuparía más de %1 MiB al descomprimirlo</source>
        <translation>artxiboak %1 MiB baino gehiago hartuko lituzke deskonprimitzean</translation>
    </message>
    <message>
        <source>la entrada %1 está fuera de la carpeta «%2» que tienen las demás</source>
        <translation>%1 sarrera gainerakoak dauden «%2» karpetatik kanpo dago</translation>
    </message>
    <message>
        <source>la entrada %1 está más honda que un aula de un centro</source>
        <translation>%1 sarrera zentro bateko gela bat baino sakonago dago</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 son el mismo nombre</source>
        <translation>%1 eta %2 sarrerak izen bera dira</translation>
    </message>
    <message>
        <source>no se puede leer la carpeta %1</source>
        <translation>ezin da %1 karpeta irakurri</translation>
    </message>
    <message>
        <source>%1 no tiene un nombre UTF-8 válido; cámbielo de nombre para exportarlo</source>
        <translation>%1 elementuak ez du UTF-8 izen baliozkorik; aldatu izena esportatzeko</translation>
    </message>
    <message>
        <source>%1 es un enlace a %2, fuera de la carpeta de escenas; la exportación no sigue enlaces fuera de ella</source>
        <translation>%1 esteka bat da, eta eszenen karpetatik kanpo dagoen %2 elementura darama; esportazioak ez ditu karpetatik kanpora doazen estekak jarraitzen</translation>
    </message>
    <message>
        <source>%1 no es ni un fichero ni una carpeta</source>
        <translation>%1 ez da ez fitxategia ez karpeta</translation>
    </message>
    <message>
        <source>no se puede añadir %1 al archivo zip: %2</source>
        <translation>ezin da %1 zip artxibora gehitu: %2</translation>
    </message>
    <message>
        <source>no se encuentra la carpeta de escenas %1</source>
        <translation>ez da %1 eszenen karpeta aurkitzen</translation>
    </message>
    <message>
        <source>el archivo %1 quedaría dentro de la carpeta de escenas; elija otra carpeta</source>
        <translation>%1 artxiboa eszenen karpetaren barruan geratuko litzateke; aukeratu beste karpeta bat</translation>
    </message>
    <message>
        <source>no se puede escribir %1: no es un fichero normal</source>
        <translation>ezin da %1 idatzi: ez da fitxategi arrunta</translation>
    </message>
    <message>
        <source>el archivo está dividido en varias partes; únalo con «zip -s 0» y vuelva a importarlo</source>
        <translation>artxiboa hainbat zatitan banatuta dago; elkartu «zip -s 0» aginduarekin eta inportatu berriro</translation>
    </message>
    <message>
        <source>%1 no es un archivo zip, o está incompleto</source>
        <translation>%1 ez da zip artxibo bat, edo osatu gabe dago</translation>
    </message>
    <message>
        <source>no se puede escribir la entrada %1 en el disco: %2</source>
        <translation>ezin da %1 sarrera diskoan idatzi: %2</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (%2)</source>
        <translation>%1 sarrera hondatuta dago (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 no tiene el tamaño que declara</source>
        <translation>%1 sarreraren tamaina ez da berak adierazten duena</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <translation>%1 ez da karpeta bat</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas y no es una carpeta</source>
        <translation>%1 badago lehendik eszenen karpetan, eta ez da karpeta bat</translation>
    </message>
    <message>
        <source>%1 ya existe en la carpeta de escenas como carpeta</source>
        <translation>%1 badago lehendik eszenen karpetan, karpeta gisa</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta %1</source>
        <translation>ezin da %1 karpetan idatzi</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1</source>
        <translation>ezin da %1 karpeta sortu</translation>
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
        <translation>ezin da %1 karpeta sortu: %2</translation>
    </message>
    <message>
        <source>no se pueden escribir en el disco los ficheros importados: %1</source>
        <translation>ezin dira inportatutako fitxategiak diskoan idatzi: %1</translation>
    </message>
    <message>
        <source>no se puede poner %1 en la carpeta de escenas: %2</source>
        <translation>ezin da %1 eszenen karpetan jarri: %2</translation>
    </message>
    <message>
        <source>no se puede leer su final</source>
        <translation>ezin da bere amaiera irakurri</translation>
    </message>
    <message>
        <source>no tiene directorio central</source>
        <translation>ez du direktorio zentralik</translation>
    </message>
    <message>
        <source>falta el localizador ZIP64</source>
        <translation>ZIP64 lokalizatzailea falta da</translation>
    </message>
    <message>
        <source>falta el final ZIP64 del directorio</source>
        <translation>direktorioaren ZIP64 amaiera falta da</translation>
    </message>
    <message>
        <source>no se puede leer %1</source>
        <translation>ezin da %1 irakurri</translation>
    </message>
    <message>
        <source>el directorio central no cabe en el archivo</source>
        <translation>direktorio zentrala ez da artxiboan sartzen</translation>
    </message>
    <message>
        <source>el directorio central está cortado</source>
        <translation>direktorio zentrala moztuta dago</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (campos extra)</source>
        <translation>%1 sarrera hondatuta dago (eremu gehigarriak)</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (falta su cabecera local)</source>
        <translation>%1 sarrera hondatuta dago (bere goiburu lokala falta da)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene otro nombre en su cabecera local</source>
        <translation>%1 sarrerak beste izen bat du bere goiburu lokalean</translation>
    </message>
    <message>
        <source>la entrada %1 está dañada (sus datos se salen del archivo)</source>
        <translation>%1 sarrera hondatuta dago (bere datuak artxibotik kanpo daude)</translation>
    </message>
    <message>
        <source>las entradas %1 y %2 comparten sus datos</source>
        <translation>%1 eta %2 sarrerek datuak partekatzen dituzte</translation>
    </message>
    <message>
        <source>la entrada %1 no es un fichero de escenas legible (%2)</source>
        <translation>%1 sarrera ez da eszena-fitxategi irakurgarria (%2)</translation>
    </message>
    <message>
        <source>la entrada %1 tiene un nombre de más de %2 bytes, que el disco no admite</source>
        <translation>%1 sarrerak %2 byte baino gehiagoko izena du, eta diskoak ez du onartzen</translation>
    </message>
    <message>
        <source>la entrada %1 quedaría en una ruta de más de %2 bytes, que el sistema no admite</source>
        <translation>%1 sarrera %2 byte baino gehiagoko bide batean geratuko litzateke, eta sistemak ez du onartzen</translation>
    </message>
    <message>
        <source>el directorio central del archivo ocupa más de %1 MiB</source>
        <translation>artxiboaren direktorio zentralak %1 MiB baino gehiago hartzen ditu</translation>
    </message>
    <message>
        <source>la entrada %1 se expandiría más de %2 veces al descomprimirla</source>
        <translation>%1 sarrera %2 aldiz baino gehiago handituko litzateke deskonprimitzean</translation>
    </message>
    <message>
        <source>el archivo se expandiría más de %1 veces al descomprimirlo</source>
        <translation>artxiboa %1 aldiz baino gehiago handituko litzateke deskonprimitzean</translation>
    </message>
    <message>
        <source>la importación no aceptaría el archivo: %1</source>
        <translation>inportazioak ez luke artxiboa onartuko: %1</translation>
    </message>
    <message>
        <source>%1 ha cambiado mientras se exportaba</source>
        <translation>%1 aldatu egin da esportatzen ari zen bitartean</translation>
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
    <message>
        <source>«%1» no es un archivo de escenas: elija un fichero .prs o .zip.</source>
        <translation>«%1» ez da eszena-artxibo bat: aukeratu .prs edo .zip fitxategi bat.</translation>
    </message>
</context>
<context>
    <name>ScenesMenu</name>
    <message>
        <source>Escena &amp;siguiente</source>
        <translation>&amp;Hurrengo eszena</translation>
    </message>
    <message>
        <source>Escena &amp;anterior</source>
        <translation>&amp;Aurreko eszena</translation>
    </message>
    <message>
        <source>E&amp;scenas</source>
        <translation>E&amp;szenak</translation>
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
    <message>
        <source>%1 cannot be read, so it is left as it is: %2</source>
        <translation>%1 ezin da irakurri, eta dagoen bezala uzten da: %2</translation>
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
        <translation>«%1» eszenen biltegian dago berriz</translation>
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
        <source>&amp;Renombrar escena…</source>
        <translation>Aldatu e&amp;szenaren izena…</translation>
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
        <source>Renombrar &amp;centro…</source>
        <translation>Aldatu &amp;zentroaren izena…</translation>
    </message>
    <message>
        <source>Ac&amp;tualizar con la posición actual</source>
        <translation>&amp;Eguneratu uneko posizioarekin</translation>
    </message>
    <message>
        <source>Renombrar au&amp;la o espacio…</source>
        <translation>Aldatu &amp;gelaren edo gunearen izena…</translation>
    </message>
</context>
<context>
    <name>UsbFailure</name>
    <message>
        <source>the camera refused the request</source>
        <translation>kamerak eskaera ukatu du</translation>
    </message>
    <message>
        <source>camera unplugged</source>
        <translation>kamera deskonektatuta</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>ez da erantzunik jaso garaiz</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>ez da erantzunik jaso %1 s-tan</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>ez da erantzunik jaso %1 ms-tan</translation>
    </message>
    <message>
        <source>permission denied on %1: add your user to the video group (sudo usermod -aG video $USER) and log in again</source>
        <translation>baimena ukatuta %1 gailuan: gehitu zure erabiltzailea video taldera (sudo usermod -aG video $USER) eta hasi saioa berriro</translation>
    </message>
    <message>
        <source>permission denied on %1: install the udev rule 70-norq-camera.rules and replug the camera</source>
        <translation>baimena ukatuta %1 gailuan: instalatu 70-norq-camera.rules udev araua eta konektatu berriro kamera</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>baimena ukatuta</translation>
    </message>
    <message>
        <source>the camera is busy (%1): another program or driver holds it</source>
        <translation>kamera lanpetuta dago (%1): beste programa edo kontrolatzaile batek hartuta du</translation>
    </message>
    <message>
        <source>the camera is busy: another program or driver holds it</source>
        <translation>kamera lanpetuta dago: beste programa edo kontrolatzaile batek hartuta du</translation>
    </message>
    <message>
        <source>the request failed on %1</source>
        <translation>eskaerak huts egin du %1 gailuan</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>eskaerak huts egin du</translation>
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
