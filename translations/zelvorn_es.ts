<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Settings in %1 could not be read; defaults are used</source>
        <translation>No se pudo leer la configuración de %1; se usan los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>zelvorn::AlertClockBar</name>
    <message>
        <source>Alert clock</source>
        <translation>Reloj de alerta</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Alert %1 of %2, round %3</source>
        <translation>Alerta %1 de %2, ronda %3</translation>
    </message>
</context>
<context>
    <name>zelvorn::AlertClockDialog</name>
    <message>
        <source>The players &amp;see the clock and the round</source>
        <translation>Los jugadores &amp;ven el reloj y la ronda</translation>
    </message>
    <message>
        <source>Alert Clock</source>
        <translation>Reloj de alerta</translation>
    </message>
    <message>
        <source>S&amp;egments:</source>
        <translation>S&amp;egmentos:</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Threshold &amp;1:</source>
        <translation>Umbral &amp;1:</translation>
    </message>
    <message>
        <source>Threshold &amp;2:</source>
        <translation>Umbral &amp;2:</translation>
    </message>
    <message>
        <source>Threshold &amp;3:</source>
        <translation>Umbral &amp;3:</translation>
    </message>
    <message>
        <source>Threshold %1 name</source>
        <translation>Nombre del umbral %1</translation>
    </message>
    <message>
        <source>Threshold %1 segment</source>
        <translation>Segmento del umbral %1</translation>
    </message>
    <message>
        <source>at </source>
        <translation>en </translation>
    </message>
    <message>
        <source>Threshold %1 needs a name on one line</source>
        <translation>El umbral %1 necesita un nombre en una línea</translation>
    </message>
    <message>
        <source>Threshold %1 lies past the last segment, %2</source>
        <translation>El umbral %1 queda más allá del último segmento, %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::AlertClockView</name>
    <message>
        <source>Alert clock</source>
        <translation>Reloj de alerta</translation>
    </message>
    <message>
        <source>Alert %1 of %2</source>
        <translation>Alerta %1 de %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::CellDetails</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>No ICE</source>
        <translation>Sin ICE</translation>
    </message>
    <message>
        <source>Unknown ICE %1</source>
        <translation>ICE desconocido %1</translation>
    </message>
    <message>
        <source>no files</source>
        <translation>sin archivos</translation>
    </message>
    <message>
        <source>%1 file, %2 NY</source>
        <translation>%1 archivo, %2 NY</translation>
    </message>
    <message>
        <source>%1 files, %2 NY</source>
        <translation>%1 archivos, %2 NY</translation>
    </message>
    <message>
        <source>Vertical connector</source>
        <translation>Conector vertical</translation>
    </message>
    <message>
        <source>Horizontal connector</source>
        <translation>Conector horizontal</translation>
    </message>
    <message>
        <source>Pending cell</source>
        <translation>Celda pendiente</translation>
    </message>
    <message>
        <source>Empty cell, row %1, column %2</source>
        <translation>Celda vacía, fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::CellPropertiesDialog</name>
    <message>
        <source>Valor Invalido</source>
        <translation>Valor Invalido</translation>
    </message>
    <message>
        <source>El valor debe estar comprendido entre %1 y %2</source>
        <translation>El valor debe estar comprendido entre %1 y %2</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>El valor debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>- No ICE in node -</source>
        <translation>- Sin ICE en el nodo -</translation>
    </message>
    <message>
        <source>Cell Properties</source>
        <translation>Propiedades de la celda</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nodo:</translation>
    </message>
    <message>
        <source>Message to be displayed in the History Log of the Datavane program</source>
        <translation>Mensaje que se mostrará en el registro histórico del programa Datavane</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>- Empty -</source>
        <translation>- Vacía -</translation>
    </message>
    <message>
        <source>Vertical Connector </source>
        <translation>Conector vertical </translation>
    </message>
    <message>
        <source>Horizontal Connector </source>
        <translation>Conector horizontal </translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Código de seguridad:</translation>
    </message>
    <message>
        <source>0 - Blue</source>
        <translation>0 - Azul</translation>
    </message>
    <message>
        <source>1- Green</source>
        <translation>1 - Verde</translation>
    </message>
    <message>
        <source>2 - Orange</source>
        <translation>2 - Naranja</translation>
    </message>
    <message>
        <source>3 - Red</source>
        <translation>3 - Rojo</translation>
    </message>
    <message>
        <source>Security Rating:</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>ICE:</source>
        <translation>ICE:</translation>
    </message>
    <message>
        <source>Data Files: (DS node only)</source>
        <translation>Archivos de datos: (solo nodos DS)</translation>
    </message>
    <message>
        <source>Filename (16 characters max.)</source>
        <translation>Nombre (máx. 16 caracteres)</translation>
    </message>
    <message>
        <source>Size (Mp)</source>
        <translation>Tamaño (Mp)</translation>
    </message>
    <message>
        <source>Value (NY)</source>
        <translation>Valor (NY)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Node: %1</source>
        <translation>Nodo: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number.</source>
        <translation>«%1» no es un número válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range a cell can store.</source>
        <translation>«%1» está fuera del rango que puede guardar una celda.</translation>
    </message>
    <message>
        <source>File %1 name</source>
        <translation>Nombre del archivo %1</translation>
    </message>
    <message>
        <source>File %1 size</source>
        <translation>Tamaño del archivo %1</translation>
    </message>
    <message>
        <source>File %1 value</source>
        <translation>Valor del archivo %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::CommandItems</name>
    <message>
        <source>The command stopped because of a fault in the program. The system is as the command left it.</source>
        <translation>La orden se detuvo por un fallo del programa. El sistema queda como la orden lo dejó.</translation>
    </message>
</context>
<context>
    <name>zelvorn::DescriptionLanguageMenu</name>
    <message>
        <source>Description &amp;Language</source>
        <translation>Idioma de la &amp;descripción</translation>
    </message>
    <message>
        <source>The language of the descriptions created from now on</source>
        <translation>El idioma de las descripciones que se creen a partir de ahora</translation>
    </message>
    <message>
        <source>Write the description in Spanish</source>
        <translation>Escribe la descripción en español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Write the description in English</source>
        <translation>Escribe la descripción en inglés</translation>
    </message>
</context>
<context>
    <name>zelvorn::DescriptionViewer</name>
    <message>
        <source>Matrix description</source>
        <translation>Descripción de la matriz</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>zelvorn::ExportCommands</name>
    <message>
        <source>Export &amp;Image...</source>
        <translation>Exportar &amp;imagen...</translation>
    </message>
    <message>
        <source>Export the map as a PNG image, an SVG drawing or a PDF page</source>
        <translation>Exporta el mapa como imagen PNG, dibujo SVG o página PDF</translation>
    </message>
    <message>
        <source>Export &amp;Player Map...</source>
        <translation>Exportar mapa de los &amp;jugadores...</translation>
    </message>
    <message>
        <source>Export what the players have been shown, as the player view draws it</source>
        <translation>Exporta lo que vieron los jugadores, como lo dibuja su vista</translation>
    </message>
    <message>
        <source>Export PDF &amp;Handout...</source>
        <translation>Exportar &amp;folleto PDF...</translation>
    </message>
    <message>
        <source>Export the pages Print would print as one PDF</source>
        <translation>Exporta en un solo PDF las páginas que imprimiría Imprimir</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Exportar JS&amp;ON...</translation>
    </message>
    <message>
        <source>Export the system as JSON for other programs</source>
        <translation>Exporta el sistema como JSON para otros programas</translation>
    </message>
    <message>
        <source>Export PDF Handout</source>
        <translation>Exportar folleto PDF</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1: name it .png, .svg or .pdf.</source>
        <translation>No se reconoce el formato de %1: use la extensión .png, .svg o .pdf.</translation>
    </message>
    <message>
        <source>Export Player Map: %1</source>
        <translation>Exportar mapa de los jugadores: %1</translation>
    </message>
    <message>
        <source>Save as Datavane (.LTG) format...</source>
        <translation>Guardar en formato Datavane (.LTG)...</translation>
    </message>
    <message>
        <source>Save as Datavane format (wow!!)</source>
        <translation>Guarda en formato Datavane (¡¡guau!!)</translation>
    </message>
    <message>
        <source>Matrix(*.ltg)|*.ltg</source>
        <translation>Matriz(*.ltg)|*.ltg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>PNG image|*.png|SVG drawing|*.svg|PDF document|*.pdf</source>
        <translation>Imagen PNG|*.png|Dibujo SVG|*.svg|Documento PDF|*.pdf</translation>
    </message>
    <message>
        <source>PDF document|*.pdf</source>
        <translation>Documento PDF|*.pdf</translation>
    </message>
    <message>
        <source>JSON file|*.json</source>
        <translation>Archivo JSON|*.json</translation>
    </message>
</context>
<context>
    <name>zelvorn::ExportImageDialog</name>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Escala</translation>
    </message>
    <message>
        <source>%1 (%2 pixels)</source>
        <translation>%1 (%2 píxeles)</translation>
    </message>
    <message>
        <source>&amp;Pixels per cell</source>
        <translation>&amp;Píxeles por celda</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>The s&amp;ystem and one cell around it</source>
        <translation>El &amp;sistema y una celda a su alrededor</translation>
    </message>
    <message>
        <source>The whole &amp;grid</source>
        <translation>Toda la c&amp;uadrícula</translation>
    </message>
    <message>
        <source>Node &amp;numbers and ICE marks</source>
        <translation>&amp;Números de nodo y marcas de ICE</translation>
    </message>
    <message>
        <source>Export Image: %1</source>
        <translation>Exportar imagen: %1</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>%1 x %2 %3</source>
        <translation>%1 x %2 %3</translation>
    </message>
</context>
<context>
    <name>zelvorn::ExportRecapDialog</name>
    <message>
        <source>The &amp;game master&apos;s: everything, notes included</source>
        <translation>Del &amp;director de juego: todo, notas incluidas</translation>
    </message>
    <message>
        <source>The &amp;players&apos;: only what they may see</source>
        <translation>De los &amp;jugadores: solo lo que pueden ver</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>Export Recap</source>
        <translation>Exportar resumen</translation>
    </message>
    <message>
        <source>Recap</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>zelvorn::GenerationMessages</name>
    <message>
        <source> Lower &quot;Minimal steps to CPU:&quot; or enlarge the grid in the Preferences.</source>
        <translation> Reduzca «Pasos mínimos a la CPU:» o agrande la cuadrícula en las Preferencias.</translation>
    </message>
    <message>
        <source>A %1 x %2 grid has room for chains of at most %3 steps, so no CPU can stand %4 steps from the SAN.</source>
        <translation>Una cuadrícula de %1 x %2 admite cadenas de %3 pasos como máximo, así que ninguna CPU puede estar a %4 pasos del SAN.</translation>
    </message>
    <message>
        <source>No system with its CPU at least %1 steps from the SAN was found in %2 attempts on a %3 x %4 grid.</source>
        <translation>En %2 intentos sobre una cuadrícula de %3 x %4 no se encontró ningún sistema con la CPU a %1 pasos o más del SAN.</translation>
    </message>
</context>
<context>
    <name>zelvorn::GenerationRunner</name>
    <message>
        <source>View the process!!! (slow)</source>
        <translation>¡¡¡Ver el proceso!!! (lento)</translation>
    </message>
</context>
<context>
    <name>zelvorn::Handout</name>
    <message>
        <source>a handout needs the map or the description</source>
        <translation>un folleto necesita el mapa o la descripción</translation>
    </message>
    <message>
        <source>cannot start the PDF</source>
        <translation>no se puede empezar el PDF</translation>
    </message>
    <message>
        <source>the page is too short for one line of the description</source>
        <translation>la página es demasiado corta para una línea de la descripción</translation>
    </message>
    <message>
        <source>cannot begin a new page</source>
        <translation>no se puede empezar una página nueva</translation>
    </message>
    <message>
        <source>cannot finish the PDF</source>
        <translation>no se puede terminar el PDF</translation>
    </message>
</context>
<context>
    <name>zelvorn::InterfaceLanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The language of the menus and dialogs, from the next start on</source>
        <translation>El idioma de los menús y diálogos, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>The language of the desktop session</source>
        <translation>El idioma de la sesión de escritorio</translation>
    </message>
    <message>
        <source>Menus and dialogs in English</source>
        <translation>Menús y diálogos en inglés</translation>
    </message>
    <message>
        <source>Menus and dialogs in Spanish</source>
        <translation>Menús y diálogos en español</translation>
    </message>
    <message>
        <source>The menus and dialogs change their language the next time the program starts.</source>
        <translation>Los menús y diálogos cambiarán de idioma la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>zelvorn::Journal</name>
    <message>
        <source>not a journal of this program</source>
        <translation>no es un diario de este programa</translation>
    </message>
    <message>
        <source>a damaged journal head</source>
        <translation>la cabecera del diario está dañada</translation>
    </message>
    <message>
        <source>a journal cut short</source>
        <translation>el diario está cortado</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>Cannot lock %1</source>
        <translation>No se puede bloquear %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::LegendView</name>
    <message>
        <source>Nodes and connectors</source>
        <translation>Nodos y conectores</translation>
    </message>
    <message>
        <source>SAN: system access node</source>
        <translation>SAN: nodo de acceso al sistema</translation>
    </message>
    <message>
        <source>SPU: sub-processor</source>
        <translation>SPU: subprocesador</translation>
    </message>
    <message>
        <source>CPU: central processor</source>
        <translation>CPU: procesador central</translation>
    </message>
    <message>
        <source>DS: datastore</source>
        <translation>DS: almacén de datos</translation>
    </message>
    <message>
        <source>SM: slave module</source>
        <translation>SM: módulo esclavo</translation>
    </message>
    <message>
        <source>IOP: input/output port</source>
        <translation>IOP: puerto de entrada/salida</translation>
    </message>
    <message>
        <source>Vertical connector</source>
        <translation>Conector vertical</translation>
    </message>
    <message>
        <source>Horizontal connector</source>
        <translation>Conector horizontal</translation>
    </message>
    <message>
        <source>Pending cell, while growing</source>
        <translation>Celda pendiente, durante el crecimiento</translation>
    </message>
    <message>
        <source>Security codes</source>
        <translation>Códigos de seguridad</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>(7): node number 7</source>
        <translation>(7): nodo número 7</translation>
    </message>
    <message>
        <source>(12) ICE: node 12, with ICE</source>
        <translation>(12) ICE: nodo 12, con ICE</translation>
    </message>
    <message>
        <source>The run</source>
        <translation>La partida</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Visitado</translation>
    </message>
    <message>
        <source>Broken in</source>
        <translation>Forzado</translation>
    </message>
    <message>
        <source>ICE defeated</source>
        <translation>ICE vencido</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Caído</translation>
    </message>
    <message>
        <source>Files taken</source>
        <translation>Archivos tomados</translation>
    </message>
    <message>
        <source>Note (on your map only)</source>
        <translation>Nota (solo en el mapa del director)</translation>
    </message>
    <message>
        <source>Runner, by its letter</source>
        <translation>Corredor, por su letra</translation>
    </message>
</context>
<context>
    <name>zelvorn::LtgExport</name>
    <message>
        <source>Invalid Export Code 1</source>
        <translation>Código de exportación 1 no válido</translation>
    </message>
    <message>
        <source>Invalid Export Code 2</source>
        <translation>Código de exportación 2 no válido</translation>
    </message>
    <message>
        <source>Line breaks and NUL characters were written as blanks in the texts of node %1.</source>
        <translation>Los saltos de línea y los caracteres NUL se escribieron como espacios en los textos del nodo %1.</translation>
    </message>
    <message>
        <source>Line breaks and NUL characters were written as blanks in the texts of nodes %1.</source>
        <translation>Los saltos de línea y los caracteres NUL se escribieron como espacios en los textos de los nodos %1.</translation>
    </message>
</context>
<context>
    <name>zelvorn::MainWindow</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>Open a file used lately</source>
        <translation>Abre un archivo usado hace poco</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Edit menu</source>
        <translation>Menú Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshace el último cambio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rehace el último cambio deshecho</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Unsaved system from %1</source>
        <translation>Sistema sin guardar del %1</translation>
    </message>
    <message>
        <source>A system left unsaved</source>
        <translation>Un sistema que quedó sin guardar</translation>
    </message>
    <message>
        <source>Left unsaved: %1</source>
        <translation>Quedó sin guardar: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>%1

Exit without keeping the unsaved system?</source>
        <translation>%1

¿Salir sin conservar el sistema sin guardar?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File Menu</source>
        <translation>Menú Archivo</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save matrix in .mat format</source>
        <translation>Guarda la matriz en formato .mat</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open .mat files</source>
        <translation>Abre archivos .mat</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print matrix and diverse information</source>
        <translation>Imprime la matriz e información diversa</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Sale del programa</translation>
    </message>
    <message>
        <source>&amp;Matrix</source>
        <translation>&amp;Matriz</translation>
    </message>
    <message>
        <source>Matrix menu</source>
        <translation>Menú Matriz</translation>
    </message>
    <message>
        <source>Create Matrix</source>
        <translation>Crear matriz</translation>
    </message>
    <message>
        <source>Create a matrix with the actual preferences</source>
        <translation>Crea una matriz con las preferencias actuales</translation>
    </message>
    <message>
        <source>Create description (spanish yet)</source>
        <translation>Crear descripción</translation>
    </message>
    <message>
        <source>Create a text description</source>
        <translation>Crea una descripción en texto</translation>
    </message>
    <message>
        <source>View description</source>
        <translation>Ver descripción</translation>
    </message>
    <message>
        <source>View the text description</source>
        <translation>Muestra la descripción en texto</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>E&amp;scala</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menú Ver</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menú Opciones</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>!!! WARNING!!! This menu erase actual matrix.</source>
        <translation>¡¡¡ATENCIÓN!!! Este menú borra la matriz actual.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>MiniHelp</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Double-click to write/modify this cell</source>
        <translation>Doble clic para escribir/modificar esta celda</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>Run menu</source>
        <translation>Menú de la partida</translation>
    </message>
</context>
<context>
    <name>zelvorn::MapExport</name>
    <message>
        <source>the map has no pixels</source>
        <translation>el mapa no tiene píxeles</translation>
    </message>
    <message>
        <source>not enough memory for a strip of %1 x %2 pixels</source>
        <translation>no hay memoria suficiente para una franja de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>cannot start drawing</source>
        <translation>no se puede empezar a dibujar</translation>
    </message>
    <message>
        <source>cannot finish drawing</source>
        <translation>no se puede terminar de dibujar</translation>
    </message>
    <message>
        <source>a page of %1 x %2 points is out of range</source>
        <translation>una página de %1 x %2 puntos está fuera de rango</translation>
    </message>
</context>
<context>
    <name>zelvorn::MapView</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
</context>
<context>
    <name>zelvorn::MatrixDocument</name>
    <message>
        <source>Create Matrix</source>
        <translation>Crear matriz</translation>
    </message>
    <message>
        <source>Create from Code</source>
        <translation>Crear desde código</translation>
    </message>
    <message>
        <source>Cell Properties</source>
        <translation>Propiedades de la celda</translation>
    </message>
    <message>
        <source>Edit Node %1</source>
        <translation>Editar nodo %1</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>Vaciar celdas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>%1; every cell starts hidden</source>
        <translation>%1; todas las celdas empiezan ocultas</translation>
    </message>
    <message>
        <source>Open Unsaved system</source>
        <translation>Abrir sistema sin guardar</translation>
    </message>
    <message>
        <source>Reveal Cell</source>
        <translation>Revelar celda</translation>
    </message>
    <message>
        <source>Hide Cell</source>
        <translation>Ocultar celda</translation>
    </message>
    <message>
        <source>Reveal Path</source>
        <translation>Revelar camino</translation>
    </message>
    <message>
        <source>Reveal All</source>
        <translation>Revelar todo</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <source>Visited %1</source>
        <translation>Visitado %1</translation>
    </message>
    <message>
        <source>Not Visited %1</source>
        <translation>No visitado %1</translation>
    </message>
    <message>
        <source>Broken In %1</source>
        <translation>Forzado %1</translation>
    </message>
    <message>
        <source>Not Broken In %1</source>
        <translation>No forzado %1</translation>
    </message>
    <message>
        <source>ICE Defeated %1</source>
        <translation>ICE vencido %1</translation>
    </message>
    <message>
        <source>ICE Not Defeated %1</source>
        <translation>ICE no vencido %1</translation>
    </message>
    <message>
        <source>Crashed %1</source>
        <translation>Caído %1</translation>
    </message>
    <message>
        <source>Not Crashed %1</source>
        <translation>No caído %1</translation>
    </message>
    <message>
        <source>Take Files %1</source>
        <translation>Tomar archivos %1</translation>
    </message>
    <message>
        <source>Node Note %1</source>
        <translation>Nota del nodo %1</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>Mover a %1 a %2</translation>
    </message>
    <message>
        <source>Raise Alert</source>
        <translation>Subir alerta</translation>
    </message>
    <message>
        <source>Lower Alert</source>
        <translation>Bajar alerta</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>Siguiente ronda</translation>
    </message>
    <message>
        <source>Log Line</source>
        <translation>Línea del registro</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Corredores</translation>
    </message>
    <message>
        <source>Current Runner %1</source>
        <translation>Corredor actual %1</translation>
    </message>
    <message>
        <source>Alert Clock</source>
        <translation>Reloj de alerta</translation>
    </message>
    <message>
        <source>Show Clock to Players</source>
        <translation>Mostrar el reloj a los jugadores</translation>
    </message>
    <message>
        <source>Hide Clock from Players</source>
        <translation>Ocultar el reloj a los jugadores</translation>
    </message>
    <message>
        <source>New Run</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>%1; the run starts empty</source>
        <translation>%1; la partida empieza vacía</translation>
    </message>
    <message>
        <source>%1 names cells that are no longer nodes; what it says of them is left out</source>
        <translation>%1 nombra celdas que ya no son nodos; lo que dice de ellas se omite</translation>
    </message>
    <message>
        <source>%1 could not be read; it is kept as %2</source>
        <translation>%1 no se pudo leer; se guarda como %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::MatrixFile</name>
    <message>
        <source>the grid size %1 x %2 is outside %3 to %4</source>
        <translation>el tamaño de cuadrícula %1 x %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>the device is not open for reading</source>
        <translation>el dispositivo no está abierto para lectura</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>error de lectura: %1</translation>
    </message>
    <message>
        <source>the file is shorter than a header record: %1 of %2 bytes</source>
        <translation>el archivo es más corto que un registro de cabecera: %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the width %1 is outside %2 to %3</source>
        <translation>el ancho %1 no está entre %2 y %3</translation>
    </message>
    <message>
        <source>the height %1 is outside %2 to %3</source>
        <translation>el alto %1 no está entre %2 y %3</translation>
    </message>
    <message>
        <source>read error after %1 complete cells: %2</source>
        <translation>error de lectura tras %1 celdas completas: %2</translation>
    </message>
    <message>
        <source>truncated: %1 of %2 cells</source>
        <translation>truncado: %1 de %2 celdas</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the device is not open for writing</source>
        <translation>el dispositivo no está abierto para escritura</translation>
    </message>
    <message>
        <source>write error after %1 bytes: %2</source>
        <translation>error de escritura tras %1 bytes: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::NodeNoteDialog</name>
    <message>
        <source>Node Note</source>
        <translation>Nota del nodo</translation>
    </message>
    <message>
        <source>&amp;Note on %1:</source>
        <translation>&amp;Nota sobre %1:</translation>
    </message>
    <message>
        <source>Note on %1</source>
        <translation>Nota sobre %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::NodePanel</name>
    <message>
        <source>Empty cell</source>
        <translation>Celda vacía</translation>
    </message>
    <message>
        <source>Vertical connector</source>
        <translation>Conector vertical</translation>
    </message>
    <message>
        <source>Horizontal connector</source>
        <translation>Conector horizontal</translation>
    </message>
    <message>
        <source>Pending cell</source>
        <translation>Celda pendiente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Security code</source>
        <translation>Código de seguridad</translation>
    </message>
    <message>
        <source>Security rating</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>ICE</source>
        <translation>ICE</translation>
    </message>
    <message>
        <source>ICE rating</source>
        <translation>Nivel de ICE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>File %1 name</source>
        <translation>Nombre del archivo %1</translation>
    </message>
    <message>
        <source>File %1 size</source>
        <translation>Tamaño del archivo %1</translation>
    </message>
    <message>
        <source>File %1 value</source>
        <translation>Valor del archivo %1</translation>
    </message>
    <message>
        <source>Allowed: %1 to %2</source>
        <translation>Permitido: de %1 a %2</translation>
    </message>
    <message>
        <source>Node Panel</source>
        <translation>Panel de nodo</translation>
    </message>
    <message>
        <source>&amp;Node Panel</source>
        <translation>Panel de &amp;nodo</translation>
    </message>
    <message>
        <source>Show the selected cell and edit its node</source>
        <translation>Muestra la celda seleccionada y edita su nodo</translation>
    </message>
    <message>
        <source>No ICE</source>
        <translation>Sin ICE</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size (Mp)</source>
        <translation>Tamaño (Mp)</translation>
    </message>
    <message>
        <source>Value (NY)</source>
        <translation>Valor (NY)</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>No cell selected</source>
        <translation>Ninguna celda seleccionada</translation>
    </message>
    <message>
        <source>Click a cell of the map, or move with the arrow keys while the map has the focus.</source>
        <translation>Haga clic en una celda del mapa o muévase con las flechas mientras el mapa tenga el foco.</translation>
    </message>
    <message>
        <source>Unknown cell %1</source>
        <translation>Celda desconocida %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>zelvorn::NodeRunState</name>
    <message>
        <source>Run</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Visitado</translation>
    </message>
    <message>
        <source>Broken in</source>
        <translation>Forzado</translation>
    </message>
    <message>
        <source>ICE defeated</source>
        <translation>ICE vencido</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Caído</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Run note</source>
        <translation>Nota de la partida</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>No files taken</source>
        <translation>Ningún archivo obtenido</translation>
    </message>
    <message>
        <source>Copied: %1 (%2 NY)</source>
        <translation>Copiados: %1 (%2 NY)</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Borrados: %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::PlayerViewCommands</name>
    <message>
        <source>&amp;Player View</source>
        <translation>&amp;Vista de los jugadores</translation>
    </message>
    <message>
        <source>Open the window that shows the players what they have found</source>
        <translation>Abre la ventana con lo que han encontrado los jugadores</translation>
    </message>
    <message>
        <source>Reveal &amp;All</source>
        <translation>Revelar &amp;todo</translation>
    </message>
    <message>
        <source>Show the players every node and connector</source>
        <translation>Muestra a los jugadores todos los nodos y conectores</translation>
    </message>
    <message>
        <source>&amp;Hide All</source>
        <translation>&amp;Ocultar todo</translation>
    </message>
    <message>
        <source>Hide every cell from the players</source>
        <translation>Oculta todas las celdas a los jugadores</translation>
    </message>
    <message>
        <source>Reveal or Hide Cell</source>
        <translation>Revelar u ocultar celda</translation>
    </message>
    <message>
        <source>Reveal Path</source>
        <translation>Revelar camino</translation>
    </message>
    <message>
        <source>The links from this cell break off before the SAN</source>
        <translation>Los enlaces desde esta celda se cortan antes del SAN</translation>
    </message>
</context>
<context>
    <name>zelvorn::PlayerWindow</name>
    <message>
        <source>Show security codes</source>
        <translation>Mostrar códigos de seguridad</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Zelvorn — Player View</source>
        <translation>Zelvorn — Vista de los jugadores</translation>
    </message>
    <message>
        <source>&amp;Fit System</source>
        <translation>Aj&amp;ustar al sistema</translation>
    </message>
    <message>
        <source>Nothing revealed yet</source>
        <translation>Aún no se ha revelado nada</translation>
    </message>
    <message>
        <source>Show alert clock and round</source>
        <translation>Mostrar el reloj de alerta y la ronda</translation>
    </message>
</context>
<context>
    <name>zelvorn::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Grid size</source>
        <translation>Tamaño de la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Minimal steps to CPU:</source>
        <translation>Pasos mínimos a la CPU:</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Código de seguridad:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Oranje</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>System Rating</source>
        <translation>Nivel del sistema</translation>
    </message>
    <message>
        <source>Look Security Code</source>
        <translation>Fijar código de seguridad</translation>
    </message>
    <message>
        <source>Look System Rating</source>
        <translation>Fijar nivel del sistema</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>zelvorn::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the following</source>
        <translation>Imprimir lo siguiente</translation>
    </message>
    <message>
        <source>Matrix map</source>
        <translation>Mapa de la matriz</translation>
    </message>
    <message>
        <source>Node number</source>
        <translation>Número de nodo</translation>
    </message>
    <message>
        <source>ICE Information</source>
        <translation>Información de ICE</translation>
    </message>
    <message>
        <source>Matrix description (text)</source>
        <translation>Descripción (texto)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>zelvorn::PrintJobs</name>
    <message>
        <source>The printer &quot;%1&quot; could not start the job &quot;%2&quot;.</source>
        <translation>La impresora «%1» no pudo empezar el trabajo «%2».</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; failed on the printer &quot;%2&quot; and was cancelled.</source>
        <translation>El trabajo «%1» falló en la impresora «%2» y se canceló.</translation>
    </message>
    <message>
        <source>No printer is installed. Install a printer and make it the default one to print.</source>
        <translation>No hay ninguna impresora instalada. Para imprimir, instale una impresora y hágala la predeterminada.</translation>
    </message>
    <message>
        <source>The page of the printer &quot;%1&quot; is too short for one line of the description.</source>
        <translation>La página de la impresora «%1» es demasiado corta para una línea de la descripción.</translation>
    </message>
</context>
<context>
    <name>zelvorn::PrinterStatus</name>
    <message>
        <source>The printer &quot;%1&quot; is stopped and does not accept jobs (%2). Nothing was sent to it.</source>
        <translation>La impresora «%1» está detenida y no acepta trabajos (%2). No se le envió nada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2). Nothing was sent to it.</source>
        <translation>La impresora «%1» está detenida (%2). No se le envió nada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; does not accept jobs (%2). Nothing was sent to it.</source>
        <translation>La impresora «%1» no acepta trabajos (%2). No se le envió nada.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
</context>
<context>
    <name>zelvorn::ProblemText</name>
    <message>
        <source>No SAN numbered 1</source>
        <translation>Ningún SAN con el número 1</translation>
    </message>
    <message>
        <source>No CPU</source>
        <translation>Sin CPU</translation>
    </message>
    <message>
        <source>Connector that joins no two nodes</source>
        <translation>Conector que no une dos nodos</translation>
    </message>
    <message>
        <source>Cell of unknown type %1</source>
        <translation>Celda de tipo desconocido %1</translation>
    </message>
    <message>
        <source>%1: a second CPU, besides %2</source>
        <translation>%1: una segunda CPU, además de %2</translation>
    </message>
    <message>
        <source>%1: not linked to SAN 1</source>
        <translation>%1: sin enlace con el SAN 1</translation>
    </message>
    <message>
        <source>%1: number outside %2 to %3</source>
        <translation>%1: número fuera de %2 a %3</translation>
    </message>
    <message>
        <source>%1: number also used at %2</source>
        <translation>%1: número también usado en %2</translation>
    </message>
    <message>
        <source>%1: %2 link from SAN 1, fewer than the %3 minimal steps</source>
        <translation>%1: %2 enlace desde el SAN 1, menos que los %3 pasos mínimos</translation>
    </message>
    <message>
        <source>%1: %2 links from SAN 1, fewer than the %3 minimal steps</source>
        <translation>%1: %2 enlaces desde el SAN 1, menos que los %3 pasos mínimos</translation>
    </message>
    <message>
        <source>Loop through nodes %1 and %2</source>
        <translation>Bucle por los nodos %1 y %2</translation>
    </message>
    <message>
        <source>%1 more connector closes a loop</source>
        <translation>%1 conector más cierra un bucle</translation>
    </message>
    <message>
        <source>%1 more connectors close loops</source>
        <translation>%1 conectores más cierran bucles</translation>
    </message>
</context>
<context>
    <name>zelvorn::ProgramHelp</name>
    <message>
        <source>Zelvorn builds random matrix systems for your game.

Matrix &gt; Create Matrix (Ctrl+M): a new system.
Options &gt; Preferences... (Ctrl+J): settings; empties the map.
Scale &gt; 1 to 5 (Ctrl+1 to Ctrl+5): size of the map cells.
Double-click a node or connector, or right-click it, to edit it.
Edit &gt; Undo (Ctrl+Z), Redo (Ctrl+Shift+Z, Ctrl+Y): take back.
File &gt; Save... (Ctrl+S), Open... (Ctrl+O): .mat files.
File &gt; Open Recent: the last files, an unsaved system first.
File &gt; Save as Datavane (.LTG) format... (Ctrl+L): export.
Matrix &gt; Create description, View description: in Spanish.
File &gt; Print... (Ctrl+P): the map and the description.
File &gt; Exit (Alt+F4): quit; an unsaved system is kept.</source>
        <translation>Zelvorn crea sistemas de matriz aleatorios para su partida.

Matriz &gt; Crear matriz (Ctrl+M): un sistema nuevo.
Opciones &gt; Preferencias... (Ctrl+J): ajustes; vacía el mapa.
Escala &gt; 1 a 5 (Ctrl+1 a Ctrl+5): tamaño de las celdas.
Doble clic o clic derecho en un nodo o conector: editarlo.
Edición &gt; Deshacer (Ctrl+Z), Rehacer (Ctrl+Mayús+Z, Ctrl+Y).
Archivo &gt; Guardar... (Ctrl+S), Abrir... (Ctrl+O): archivos .mat.
Archivo &gt; Abrir recientes: los últimos, primero el no guardado.
Archivo &gt; Guardar en formato Datavane (.LTG)... (Ctrl+L).
Matriz &gt; Crear descripción, Ver descripción: en español.
Archivo &gt; Imprimir... (Ctrl+P): el mapa y la descripción.
Archivo &gt; Salir (Alt+F4): salir; se conserva lo no guardado.</translation>
    </message>
    <message>
        <source>Zelvorn %1

Matrix systems for the game master.</source>
        <translation>Zelvorn %1

Sistemas de matriz para el director de juego.</translation>
    </message>
</context>
<context>
    <name>zelvorn::RecoverWorkDialog</name>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar trabajo sin guardar</translation>
    </message>
    <message>
        <source>These systems had unsaved changes when the program ended without closing:</source>
        <translation>Estos sistemas tenían cambios sin guardar cuando el programa terminó sin cerrarse:</translation>
    </message>
    <message>
        <source>Unsaved systems</source>
        <translation>Sistemas sin guardar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>System code</source>
        <translation>Código del sistema</translation>
    </message>
    <message>
        <source>Untitled system</source>
        <translation>Sistema sin título</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1 for good?</source>
        <translation>¿Descartar para siempre los cambios sin guardar de %1?</translation>
    </message>
</context>
<context>
    <name>zelvorn::RevealFile</name>
    <message>
        <source>larger than a reveal file of a %1 x %2 grid can be (%3 bytes at most)</source>
        <translation>mayor de lo que puede ser un archivo de revelado de una cuadrícula de %1 x %2 (%3 bytes como máximo)</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a reveal file</source>
        <translation>no es un archivo de revelado</translation>
    </message>
    <message>
        <source>a reveal file version this program does not know</source>
        <translation>una versión de archivo de revelado que este programa no conoce</translation>
    </message>
    <message>
        <source>no grid size</source>
        <translation>sin tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>made for a %1 x %2 grid, the system is %3 x %4</source>
        <translation>hecho para una cuadrícula de %1 x %2; el sistema es de %3 x %4</translation>
    </message>
    <message>
        <source>no list of revealed cells</source>
        <translation>sin lista de celdas reveladas</translation>
    </message>
    <message>
        <source>more revealed cells (%1) than the grid has (%2)</source>
        <translation>más celdas reveladas (%1) de las que tiene la cuadrícula (%2)</translation>
    </message>
    <message>
        <source>a revealed cell outside the grid</source>
        <translation>una celda revelada fuera de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>zelvorn::RunCommands</name>
    <message>
        <source>&amp;Visited</source>
        <translation>&amp;Visitado</translation>
    </message>
    <message>
        <source>The runners reached the node pointed at</source>
        <translation>Los corredores llegaron al nodo señalado</translation>
    </message>
    <message>
        <source>&amp;Broken In</source>
        <translation>&amp;Forzado</translation>
    </message>
    <message>
        <source>The node&apos;s security code was beaten</source>
        <translation>Se venció el código de seguridad del nodo</translation>
    </message>
    <message>
        <source>ICE &amp;Defeated</source>
        <translation>&amp;ICE vencido</translation>
    </message>
    <message>
        <source>The node&apos;s ICE was beaten</source>
        <translation>Se venció el ICE del nodo</translation>
    </message>
    <message>
        <source>&amp;Crashed</source>
        <translation>&amp;Caído</translation>
    </message>
    <message>
        <source>The node is down</source>
        <translation>El nodo ha caído</translation>
    </message>
    <message>
        <source>Move &amp;Runner Here</source>
        <translation>&amp;Mover corredor aquí</translation>
    </message>
    <message>
        <source>The current runner stands on the node pointed at</source>
        <translation>El corredor actual se sitúa en el nodo señalado</translation>
    </message>
    <message>
        <source>Raise &amp;Alert</source>
        <translation>&amp;Subir alerta</translation>
    </message>
    <message>
        <source>The alert clock goes one segment up</source>
        <translation>El reloj de alerta sube un segmento</translation>
    </message>
    <message>
        <source>Lower A&amp;lert</source>
        <translation>&amp;Bajar alerta</translation>
    </message>
    <message>
        <source>The alert clock goes one segment down</source>
        <translation>El reloj de alerta baja un segmento</translation>
    </message>
    <message>
        <source>Next R&amp;ound</source>
        <translation>Siguien&amp;te ronda</translation>
    </message>
    <message>
        <source>A new round begins</source>
        <translation>Empieza una ronda nueva</translation>
    </message>
    <message>
        <source>&amp;New Run</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Start the run again: all hidden, no states, an empty log</source>
        <translation>Empezar de nuevo: todo oculto, sin estados, registro vacío</translation>
    </message>
    <message>
        <source>Point at a node on the map, or select one, first</source>
        <translation>Señale antes un nodo en el mapa, o selecciónelo</translation>
    </message>
    <message>
        <source>A new run begins on the same system</source>
        <translation>Empieza una partida nueva en el mismo sistema</translation>
    </message>
    <message>
        <source>Take &amp;Files...</source>
        <translation>Tomar a&amp;rchivos...</translation>
    </message>
    <message>
        <source>Which of the DS&apos;s files the runners copied or erased</source>
        <translation>Qué archivos del DS copiaron o borraron los corredores</translation>
    </message>
    <message>
        <source>Node No&amp;te...</source>
        <translation>Nota del no&amp;do...</translation>
    </message>
    <message>
        <source>A note of yours on the node in this run</source>
        <translation>Una nota suya sobre el nodo en esta partida</translation>
    </message>
    <message>
        <source>Runners...</source>
        <translation>Corredores...</translation>
    </message>
    <message>
        <source>Name the runners, their letters and colours</source>
        <translation>Nombrar a los corredores, sus letras y colores</translation>
    </message>
    <message>
        <source>Alert Clock...</source>
        <translation>Reloj de alerta...</translation>
    </message>
    <message>
        <source>The clock&apos;s segments, thresholds and who sees it</source>
        <translation>Segmentos y umbrales del reloj, y quién lo ve</translation>
    </message>
    <message>
        <source>Export Reca&amp;p...</source>
        <translation>Exportar res&amp;umen...</translation>
    </message>
    <message>
        <source>Write what happened in the run as a Markdown file</source>
        <translation>Escribir lo que pasó en la partida como archivo Markdown</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin-titulo</translation>
    </message>
    <message>
        <source>Markdown|*.md</source>
        <translation>Markdown|*.md</translation>
    </message>
    <message>
        <source>Recap written to %1</source>
        <translation>Resumen escrito en %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::RunFile</name>
    <message>
        <source>not a run file</source>
        <translation>no es un archivo de partida</translation>
    </message>
    <message>
        <source>a run file version this program does not know</source>
        <translation>una versión de archivo de partida que este programa no conoce</translation>
    </message>
    <message>
        <source>no grid size</source>
        <translation>sin tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>made for a %1 x %2 grid, the system is %3 x %4</source>
        <translation>hecho para una cuadrícula de %1 x %2; el sistema es de %3 x %4</translation>
    </message>
    <message>
        <source>%1: %2 missing or not a whole number from %3 to %4</source>
        <translation>%1: falta %2 o no es un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1: %2 missing or not true or false</source>
        <translation>%1: falta %2 o no es true ni false</translation>
    </message>
    <message>
        <source>%1: %2 missing or not a text</source>
        <translation>%1: falta %2 o no es un texto</translation>
    </message>
    <message>
        <source>%1: %2 is longer than %3 characters</source>
        <translation>%1: %2 tiene más de %3 caracteres</translation>
    </message>
    <message>
        <source>%1: %2 is not one line of text</source>
        <translation>%1: %2 no es una sola línea de texto</translation>
    </message>
    <message>
        <source>%1: %2 is empty</source>
        <translation>%1: %2 está vacío</translation>
    </message>
    <message>
        <source>%1: a cell outside the grid</source>
        <translation>%1: una celda fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>%1: %2 is not a list of file numbers from 1 to %3</source>
        <translation>%1: %2 no es una lista de números de archivo de 1 a %3</translation>
    </message>
    <message>
        <source>no list of %1</source>
        <translation>sin lista de %1</translation>
    </message>
    <message>
        <source>more %1 (%2) than a run of this grid may hold (%3)</source>
        <translation>más %1 (%2) de los que admite una partida en esta cuadrícula (%3)</translation>
    </message>
    <message>
        <source>no runners</source>
        <translation>sin corredores</translation>
    </message>
    <message>
        <source>%1: the letter is not one character</source>
        <translation>%1: la letra no es un solo carácter</translation>
    </message>
    <message>
        <source>%1: the colour is not #rrggbb</source>
        <translation>%1: el color no es #rrggbb</translation>
    </message>
    <message>
        <source>clock: not %1 thresholds</source>
        <translation>clock: no hay %1 umbrales</translation>
    </message>
    <message>
        <source>%1: a cell listed before</source>
        <translation>%1: una celda ya listada antes</translation>
    </message>
    <message>
        <source>%1: an event of a kind this program does not know</source>
        <translation>%1: un suceso de un tipo que este programa no conoce</translation>
    </message>
    <message>
        <source>larger than a run file can be (%1 bytes at most)</source>
        <translation>mayor de lo que puede ser un archivo de partida (%1 bytes como máximo)</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>No se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>zelvorn::RunPanel</name>
    <message>
        <source>Run Panel</source>
        <translation>Panel de la partida</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Corredores</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Add a line to the log</source>
        <translation>Añadir una línea al registro</translation>
    </message>
    <message>
        <source>A line of your own, then Enter</source>
        <translation>Una línea suya, y luego Intro</translation>
    </message>
    <message>
        <source>R&amp;unners:</source>
        <translation>Corre&amp;dores:</translation>
    </message>
    <message>
        <source>L&amp;og:</source>
        <translation>Re&amp;gistro:</translation>
    </message>
    <message>
        <source>&amp;Run Panel</source>
        <translation>Panel de la &amp;partida</translation>
    </message>
    <message>
        <source>Show the alert clock, the runners, the totals and the log</source>
        <translation>Muestra el reloj de alerta, los corredores, los totales y el registro</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en el %2</translation>
    </message>
    <message>
        <source>Alert %1 of %2: %3</source>
        <translation>Alerta %1 de %2: %3</translation>
    </message>
    <message>
        <source>Visited %1 · broken in %2 · crashed %3
ICE defeated %4 · ICE active %5
Files taken %6, worth %7 NY</source>
        <translation>Visitados %1 · forzados %2 · caídos %3
ICE vencido %4 · ICE activo %5
Archivos obtenidos %6, valor %7 NY</translation>
    </message>
    <message>
        <source>not on the map</source>
        <translation>fuera del mapa</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>zelvorn::RunWording</name>
    <message>
        <source>That cell is no node: point at a node on the map</source>
        <translation>Esa celda no es un nodo: señale un nodo en el mapa</translation>
    </message>
    <message>
        <source>This node has no ICE to defeat</source>
        <translation>Este nodo no tiene ICE que vencer</translation>
    </message>
    <message>
        <source>Only a DS holds files to take</source>
        <translation>Solo un DS guarda archivos que tomar</translation>
    </message>
    <message>
        <source>The DS has no such file</source>
        <translation>El DS no tiene ese archivo</translation>
    </message>
    <message>
        <source>The alert clock is full</source>
        <translation>El reloj de alerta está lleno</translation>
    </message>
    <message>
        <source>The alert clock is at zero</source>
        <translation>El reloj de alerta está a cero</translation>
    </message>
    <message>
        <source>No more rounds can be counted</source>
        <translation>No se pueden contar más rondas</translation>
    </message>
    <message>
        <source>The log is full: start a new run</source>
        <translation>El registro está lleno: empiece una partida nueva</translation>
    </message>
    <message>
        <source>A text holds at most %1 characters</source>
        <translation>Un texto tiene como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>A text is one line, without control characters</source>
        <translation>Un texto es una línea, sin caracteres de control</translation>
    </message>
    <message>
        <source>The text is empty</source>
        <translation>El texto está vacío</translation>
    </message>
    <message>
        <source>A run has from %1 to %2 runners</source>
        <translation>Una partida tiene de %1 a %2 corredores</translation>
    </message>
    <message>
        <source>A runner&apos;s letter is one character</source>
        <translation>La letra de un corredor es un solo carácter</translation>
    </message>
    <message>
        <source>There is no such runner</source>
        <translation>No existe ese corredor</translation>
    </message>
    <message>
        <source>The clock has from %1 to %2 segments</source>
        <translation>El reloj tiene de %1 a %2 segmentos</translation>
    </message>
    <message>
        <source>A threshold lies past the clock&apos;s last segment</source>
        <translation>Un umbral queda más allá del último segmento del reloj</translation>
    </message>
</context>
<context>
    <name>zelvorn::RunnersDialog</name>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Corredores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Add Runner</source>
        <translation>&amp;Añadir corredor</translation>
    </message>
    <message>
        <source>&amp;Remove Last</source>
        <translation>&amp;Quitar el último</translation>
    </message>
    <message>
        <source>Runner %1</source>
        <translation>Corredor %1</translation>
    </message>
    <message>
        <source>Runner %1 name</source>
        <translation>Nombre del corredor %1</translation>
    </message>
    <message>
        <source>Runner %1 letter</source>
        <translation>Letra del corredor %1</translation>
    </message>
    <message>
        <source>Runner %1 colour</source>
        <translation>Color del corredor %1</translation>
    </message>
    <message>
        <source>Runner %1 needs a name on one line</source>
        <translation>El corredor %1 necesita un nombre en una línea</translation>
    </message>
    <message>
        <source>Runner %1 needs one letter to be marked by</source>
        <translation>El corredor %1 necesita una letra que lo marque</translation>
    </message>
</context>
<context>
    <name>zelvorn::SaveFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::ShapeCommands</name>
    <message>
        <source>Add Node %1</source>
        <translation>Añadir nodo %1</translation>
    </message>
    <message>
        <source>Add Connector</source>
        <translation>Añadir conector</translation>
    </message>
    <message>
        <source>Connect Node %1</source>
        <translation>Conectar nodo %1</translation>
    </message>
    <message>
        <source>Delete Node %1</source>
        <translation>Eliminar nodo %1</translation>
    </message>
    <message>
        <source>Delete Connector</source>
        <translation>Eliminar conector</translation>
    </message>
    <message>
        <source>Delete Cell</source>
        <translation>Eliminar celda</translation>
    </message>
    <message>
        <source>Delete Branch %1</source>
        <translation>Eliminar rama %1</translation>
    </message>
    <message>
        <source>Renumber Nodes</source>
        <translation>Renumerar nodos</translation>
    </message>
</context>
<context>
    <name>zelvorn::ShapeEditCommands</name>
    <message>
        <source>node %1</source>
        <translation>el nodo %1</translation>
    </message>
    <message>
        <source>nodes %1 and %2</source>
        <translation>los nodos %1 y %2</translation>
    </message>
    <message>
        <source>&amp;Add Node</source>
        <translation>&amp;Añadir nodo</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete &amp;Branch</source>
        <translation>Eliminar ra&amp;ma</translation>
    </message>
    <message>
        <source>Re&amp;number Nodes</source>
        <translation>Re&amp;numerar nodos</translation>
    </message>
    <message>
        <source>No cell is selected: click one on the map first</source>
        <translation>No hay celda seleccionada: haga clic en una del mapa</translation>
    </message>
    <message>
        <source>The selected cell lies outside the grid</source>
        <translation>La celda seleccionada está fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>The nodes are numbered in order already</source>
        <translation>Los nodos ya están numerados en orden</translation>
    </message>
    <message>
        <source>Added node %1</source>
        <translation>Se añadió el nodo %1</translation>
    </message>
    <message>
        <source>Added a connector</source>
        <translation>Se añadió un conector</translation>
    </message>
    <message>
        <source>Added the connector between %1</source>
        <translation>Se añadió el conector entre %1</translation>
    </message>
    <message>
        <source>Connected node %1 to %2</source>
        <translation>Se conectó el nodo %1 con %2</translation>
    </message>
    <message>
        <source>Deleted node %1</source>
        <translation>Se eliminó el nodo %1</translation>
    </message>
    <message>
        <source>Emptied the cell</source>
        <translation>Se vació la celda</translation>
    </message>
    <message>
        <source>Deleted a connector</source>
        <translation>Se eliminó un conector</translation>
    </message>
    <message>
        <source>Deleted the connector between %1</source>
        <translation>Se eliminó el conector entre %1</translation>
    </message>
    <message>
        <source>Deleted branch %1: %2</source>
        <translation>Se eliminó la rama %1: %2</translation>
    </message>
    <message>
        <source>Renumbered the nodes 1 to %1</source>
        <translation>Se renumeraron los nodos del 1 al %1</translation>
    </message>
    <message>
        <source>Make the selected empty cell a node or connector</source>
        <translation>Convierte la celda vacía en un nodo o conector</translation>
    </message>
    <message>
        <source>Join the selected node to the nodes two cells away</source>
        <translation>Une el nodo con los nodos a dos celdas</translation>
    </message>
    <message>
        <source>Empty the selected cell; a node takes its connectors</source>
        <translation>Vacía la celda; un nodo se lleva sus conectores</translation>
    </message>
    <message>
        <source>Delete the node and what the SAN reaches only through it</source>
        <translation>Elimina el nodo y lo que el SAN solo alcanza por él</translation>
    </message>
    <message>
        <source>Number the nodes outward from the SAN along the links</source>
        <translation>Numera los nodos desde el SAN siguiendo los enlaces</translation>
    </message>
    <message>
        <source>The cell is not empty: Add Node needs an empty one</source>
        <translation>La celda no está vacía: Añadir nodo necesita una vacía</translation>
    </message>
    <message>
        <source>No node number left: 32767 is the highest</source>
        <translation>No quedan números de nodo: 32767 es el mayor</translation>
    </message>
    <message>
        <source>Connect needs a node; this cell holds none</source>
        <translation>Conectar necesita un nodo; esta celda no tiene</translation>
    </message>
    <message>
        <source>Delete Branch needs a node; this cell holds none</source>
        <translation>Eliminar rama necesita un nodo; esta celda no tiene</translation>
    </message>
    <message>
        <source>Nothing to join two cells away</source>
        <translation>Nada que unir a dos celdas</translation>
    </message>
    <message>
        <source>Nothing to delete: the cell is empty</source>
        <translation>Nada que eliminar: la celda está vacía</translation>
    </message>
    <message>
        <source>SAN 1 cannot go: its branch is the whole system</source>
        <translation>El SAN 1 no se elimina: su rama es todo el sistema</translation>
    </message>
    <message>
        <source>Deleted branch %1: %2 nodes</source>
        <translation>Se eliminó la rama %1: %2 nodos</translation>
    </message>
    <message>
        <source>%1, above</source>
        <translation>%1, arriba</translation>
    </message>
    <message>
        <source>%1, below</source>
        <translation>%1, abajo</translation>
    </message>
    <message>
        <source>%1, to the left</source>
        <translation>%1, a la izquierda</translation>
    </message>
    <message>
        <source>%1, to the right</source>
        <translation>%1, a la derecha</translation>
    </message>
    <message>
        <source>&amp;All of them</source>
        <translation>&amp;Todos ellos</translation>
    </message>
    <message>
        <source>Connect node %1 to</source>
        <translation>Conectar el nodo %1 con</translation>
    </message>
</context>
<context>
    <name>zelvorn::SharePlayerViewDialog</name>
    <message>
        <source>Share Player View</source>
        <translation>Compartir vista de los jugadores</translation>
    </message>
    <message>
        <source>Players on this network open the address below in their browsers and see what the player view shows, as you reveal it.</source>
        <translation>Los jugadores de esta red abren en su navegador la dirección de abajo y ven lo que muestra la vista de los jugadores, a medida que usted lo revela.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>This computer&apos;s address on the players&apos; network</source>
        <translation>La dirección de este equipo en la red de los jugadores</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program; port %2 is free.</source>
        <translation>Otro programa está usando el puerto %1; el puerto %2 está libre.</translation>
    </message>
    <message>
        <source>&amp;Use Port %1</source>
        <translation>&amp;Usar el puerto %1</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program.</source>
        <translation>Otro programa está usando el puerto %1.</translation>
    </message>
    <message>
        <source>Sharing could not start on port %1: %2</source>
        <translation>No se pudo empezar a compartir en el puerto %1: %2</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Not sharing</source>
        <translation>No se está compartiendo</translation>
    </message>
</context>
<context>
    <name>zelvorn::SharedPage</name>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>Zelvorn — Player View</source>
        <translation>Zelvorn — Vista de los jugadores</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>This address no longer works: ask the game master for the new one.</source>
        <translation>Esta dirección ya no funciona: pida la nueva al director de juego.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::SharingCommands</name>
    <message>
        <source>&amp;Share Player View...</source>
        <translation>Co&amp;mpartir vista de los jugadores...</translation>
    </message>
    <message>
        <source>Let the players follow the player view in their own browsers</source>
        <translation>Permite seguir la vista de los jugadores en sus navegadores</translation>
    </message>
    <message>
        <source>Browsers following the shared player view</source>
        <translation>Navegadores que siguen la vista compartida de los jugadores</translation>
    </message>
    <message>
        <source>Sharing: 1 viewer</source>
        <translation>Compartiendo: 1 espectador</translation>
    </message>
    <message>
        <source>Sharing: %1 viewers</source>
        <translation>Compartiendo: %1 espectadores</translation>
    </message>
</context>
<context>
    <name>zelvorn::SidecarFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>zelvorn::SystemCheckDock</name>
    <message>
        <source>System Check</source>
        <translation>Comprobación del sistema</translation>
    </message>
    <message>
        <source>Problems of the system</source>
        <translation>Problemas del sistema</translation>
    </message>
    <message>
        <source>System &amp;Check</source>
        <translation>Comprobación del &amp;sistema</translation>
    </message>
    <message>
        <source>List what keeps the system from holding together</source>
        <translation>Enumera lo que impide que el sistema se mantenga unido</translation>
    </message>
    <message>
        <source>The grid is empty: there is no system to check</source>
        <translation>La cuadrícula está vacía: no hay ningún sistema que comprobar</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>No se encontraron problemas</translation>
    </message>
    <message>
        <source>Row %1, column %2, warning: %3</source>
        <translation>Fila %1, columna %2, aviso: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>zelvorn::SystemCodeCommands</name>
    <message>
        <source>Copied %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Create from &amp;Code...</source>
        <translation>Crear desde &amp;código...</translation>
    </message>
    <message>
        <source>Create the matrix a system code stands for</source>
        <translation>Crea la matriz que representa un código de sistema</translation>
    </message>
    <message>
        <source>Cop&amp;y System Code</source>
        <translation>Cop&amp;iar código del sistema</translation>
    </message>
    <message>
        <source>Copy the code that makes this matrix again</source>
        <translation>Copia el código que vuelve a crear esta matriz</translation>
    </message>
    <message>
        <source>System code: Matrix &gt; Create from Code... makes this system again</source>
        <translation>Código del sistema: Matriz &gt; Crear desde código... vuelve a crear este sistema</translation>
    </message>
    <message>
        <source>%1, edited</source>
        <translation>%1, editado</translation>
    </message>
    <message>
        <source>Edited since it was made from this code, which makes it as it was made</source>
        <translation>Editado después de crearse desde este código, que lo crea como era entonces</translation>
    </message>
    <message>
        <source>Copied %1 (edited since)</source>
        <translation>Copiado: %1 (editado después)</translation>
    </message>
</context>
<context>
    <name>zelvorn::SystemCodeDialog</name>
    <message>
        <source>Create from Code</source>
        <translation>Crear desde código</translation>
    </message>
    <message>
        <source>System &amp;code:</source>
        <translation>&amp;Código del sistema:</translation>
    </message>
    <message>
        <source>Width x height - minimal steps to CPU - security code (B, G, O, R) and rating, then c when node codes drift and r when node ratings drift - seed</source>
        <translation>Ancho x alto - pasos mínimos hasta la CPU - código de seguridad (B, G, O, R) y nivel, luego c si varían los códigos de los nodos y r si varían sus niveles - semilla</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>C&amp;rear</translation>
    </message>
</context>
<context>
    <name>zelvorn::TakeFilesDialog</name>
    <message>
        <source>Take Files</source>
        <translation>Tomar archivos</translation>
    </message>
    <message>
        <source>Files of %1:</source>
        <translation>Archivos de %1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>%1 (%2 NY)</source>
        <translation>%1 (%2 NY)</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>%1 erased</source>
        <translation>%1 borrado</translation>
    </message>
</context>
<context>
    <name>zelvorn::UnsavedWork</name>
    <message>
        <source>Another copy of the program has opened this system.</source>
        <translation>Otra copia del programa ha abierto este sistema.</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
</context>
<context>
    <name>zelvorn::UserGuideCommands</name>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Read how every command works</source>
        <translation>Leer cómo funciona cada orden</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>La guía del usuario no está instalada: falta %1.</translation>
    </message>
    <message>
        <source>Zelvorn User Guide</source>
        <translation>Guía del usuario de Zelvorn</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
</context>
<context>
    <name>zelvorn::ViewCommands</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>Larger cells, the centre of the view kept</source>
        <translation>Celdas más grandes, manteniendo el centro de la vista</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>Smaller cells, the centre of the view kept</source>
        <translation>Celdas más pequeñas, manteniendo el centro de la vista</translation>
    </message>
    <message>
        <source>&amp;Fit System</source>
        <translation>Aj&amp;ustar al sistema</translation>
    </message>
    <message>
        <source>The largest scale that shows the whole system</source>
        <translation>La mayor escala que muestra todo el sistema</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>Show what the map&apos;s shapes, colours and labels mean</source>
        <translation>Explica las formas, colores y etiquetas del mapa</translation>
    </message>
    <message>
        <source>Scale 1:%1</source>
        <translation>Escala 1:%1</translation>
    </message>
</context>
</TS>
