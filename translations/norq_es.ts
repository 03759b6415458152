<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</TS>
