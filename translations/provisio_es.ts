<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>provisio::AboutDialog</name>
    <message>
        <source>About Provisio</source>
        <translation>Acerca de Provisio</translation>
    </message>
    <message>
        <source>Version %1
Kestrin Provisio
Food-storage planning for households</source>
        <translation>Versión %1
Kestrin Provisio
Planificación de la despensa familiar</translation>
    </message>
    <message>
        <source>Copyright © 2026 Kestrin Provisio.
Free software under the GNU General
Public License, version 3 or later;
provided without any warranty.</source>
        <translation>Copyright © 2026 Kestrin Provisio.
Software libre bajo la Licencia Pública
General de GNU, versión 3 o posterior;
se ofrece sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>provisio::PantryWindow</name>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>by Item</source>
        <translation>por artículo</translation>
    </message>
    <message>
        <source>Sort by Item.</source>
        <translation>Ordena por artículo.</translation>
    </message>
    <message>
        <source>by Priority, Item</source>
        <translation>por prioridad, artículo</translation>
    </message>
    <message>
        <source>Sort by Priority, then Item.</source>
        <translation>Ordena por prioridad y luego por artículo.</translation>
    </message>
    <message>
        <source>Sorted: %1</source>
        <extracomment>The status bar&apos;s sort indicator; %1 is &quot;Item&quot; or &quot;Priority&quot;.</extracomment>
        <translation>Orden: %1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>You are about to permanently delete an Aisle.
Any Items in the Aisle will move to the top level.
Delete the Aisle?</source>
        <translation>Está a punto de eliminar un pasillo para siempre.
Los artículos del pasillo pasarán al nivel superior.
¿Eliminar el pasillo?</translation>
    </message>
    <message>
        <source>You currently have %1 in your pantry.
Deleting it will destroy your purchase history.
Are you sure you want to delete it?</source>
        <translation>Ahora tiene %1 en su despensa.
Si lo elimina, se perderá su historial de compras.
¿Seguro que desea eliminarlo?</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Provisio</source>
        <extracomment>The program&apos;s name, the caption of its messages.</extracomment>
        <translation>Provisio</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it, save under another name, or cancel?</source>
        <translation>Otro programa ha cambiado %1 desde que se abrió. ¿Sobrescribirlo, guardarlo con otro nombre o cancelar?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>%1 is open in another copy of Provisio. Changes made in both copies cannot both be kept.
Open it anyway?</source>
        <translation>%1 está abierto en otra copia de Provisio. No se pueden conservar los cambios hechos en ambas copias.
¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that opens a plan.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 looked damaged when it was opened: it %2. Saving over it replaces whatever of the plan could not be read. Replace it, save under another name, or cancel?</source>
        <translation>%1 parecía dañado al abrirlo: %2. Guardar encima reemplaza lo que no se pudo leer del plan. ¿Reemplazarlo, guardarlo con otro nombre o cancelar?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>provisio::FamilyPage</name>
    <message>
        <source>Name</source>
        <extracomment>Column header of the family list: a member&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Factor</source>
        <extracomment>Column header of the family list: how much of a requirement a member counts for.</extracomment>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Family Overview</source>
        <translation>Resumen de la familia</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Adds a family member.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the chosen family member.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Family Member Detail</source>
        <translation>Datos del miembro de la familia</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Hombre</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Mujer</translation>
    </message>
    <message>
        <source>Custom Factor</source>
        <translation>Factor personalizado</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>N&amp;ombre</translation>
    </message>
    <message>
        <source>&amp;Birthday</source>
        <translation>&amp;Fecha de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Custom Factor</source>
        <extracomment>A factor typed in for a family member in place of the one for their age and gender.</extracomment>
        <translation>Factor &amp;personalizado</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Family members</source>
        <translation>Miembros de la familia</translation>
    </message>
    <message>
        <source>A decimal number, 1 for an adult man</source>
        <translation>Un número decimal, 1 para un hombre adulto</translation>
    </message>
    <message>
        <source>The family member&apos;s name</source>
        <translation>El nombre del miembro de la familia</translation>
    </message>
    <message>
        <source>The member&apos;s gender: with the age, it gives the factor</source>
        <translation>El sexo del miembro: junto con la edad, da el factor</translation>
    </message>
    <message>
        <source>The date of birth, as %1 or %2</source>
        <translation>La fecha de nacimiento, como %1 o %2</translation>
    </message>
    <message>
        <source>Check to enter the factor yourself instead of the one age and gender give</source>
        <translation>Márquelo para escribir usted el factor en lugar del que dan la edad y el sexo</translation>
    </message>
    <message>
        <source>How much this member eats next to an adult man (1), as %1</source>
        <translation>Cuánto come este miembro en comparación con un hombre adulto (1), como %1</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1: cannot be created: %2</source>
        <translation>%1: no se puede crear: %2</translation>
    </message>
    <message>
        <source>%1: cannot be locked: %2</source>
        <translation>%1: no se puede bloquear: %2</translation>
    </message>
</context>
<context>
    <name>provisio::GoalsPage</name>
    <message>
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>Enter your food storage &amp;goal:</source>
        <translation>Indique la &amp;meta de su despensa:</translation>
    </message>
    <message>
        <source>Select a goal &amp;date for obtaining your storage.

This date is used to calculate your budget below.</source>
        <translation>Elija la &amp;fecha en que quiere tener completa su despensa.

Con esta fecha se calcula el presupuesto de abajo.</translation>
    </message>
    <message>
        <source>Choose an &amp;interval for purchasing your storage:</source>
        <translation>Elija &amp;cada cuánto comprará para su despensa:</translation>
    </message>
    <message>
        <source>Planning Summary</source>
        <translation>Resumen del plan</translation>
    </message>
    <message>
        <source>&amp;Total estimated cost of your storage:</source>
        <translation>Costo &amp;total estimado de su despensa:</translation>
    </message>
    <message>
        <source>Amount you need to &amp;budget for each interval to reach your goal:</source>
        <translation>Cantidad que debe &amp;presupuestar en cada periodo para alcanzar su meta:</translation>
    </message>
    <message>
        <source>Provisio</source>
        <extracomment>The program&apos;s name, the caption of its messages.</extracomment>
        <translation>Provisio</translation>
    </message>
    <message>
        <source>Length of the goal</source>
        <translation>Duración de la meta</translation>
    </message>
    <message>
        <source>A whole number</source>
        <translation>Un número entero</translation>
    </message>
    <message>
        <source>Unit of the goal&apos;s length</source>
        <translation>Unidad de la duración de la meta</translation>
    </message>
    <message>
        <source>Purchase interval</source>
        <translation>Intervalo de compra</translation>
    </message>
    <message>
        <source>Total estimated cost</source>
        <translation>Costo total estimado</translation>
    </message>
    <message>
        <source>Budget for each interval</source>
        <translation>Presupuesto para cada intervalo</translation>
    </message>
    <message>
        <source>Goal date</source>
        <translation>Fecha de la meta</translation>
    </message>
    <message>
        <source>How long the storage must last: a whole number of the unit beside it</source>
        <translation>Cuánto deben durar las reservas: un número entero de la unidad de al lado</translation>
    </message>
    <message>
        <source>The unit of the goal&apos;s length</source>
        <translation>La unidad de la duración del objetivo</translation>
    </message>
    <message>
        <source>How often you buy: the budget below is worked out for each interval</source>
        <translation>Cada cuánto compra: el presupuesto de abajo se calcula para cada intervalo</translation>
    </message>
    <message>
        <source>The date by which the storage must be complete</source>
        <translation>La fecha en la que las reservas deben estar completas</translation>
    </message>
</context>
<context>
    <name>provisio::MainWindow</name>
    <message>
        <source>PVO Files (*.pvo);;All Files (*)</source>
        <translation>Archivos PVO (*.pvo);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <extracomment>The recovery question when the time a state was kept cannot be read.</extracomment>
        <translation>una hora desconocida</translation>
    </message>
    <message>
        <source>Create a new pantry</source>
        <translation>Crea una despensa nueva</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open an existing pantry</source>
        <translation>Abre una despensa existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu: closes the plan with all its windows.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the active pantry</source>
        <translation>Cierra la despensa activa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save the active pantry</source>
        <translation>Guarda la despensa activa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save the active pantry under a new name</source>
        <translation>Guarda la despensa activa con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <extracomment>File menu: writes the active report to a text file.</extracomment>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export the report as a text file</source>
        <translation>Exporta el informe como archivo de texto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Muestra las páginas tal como se imprimirán</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;rar impresora...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Elige la impresora y sus opciones</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the program; asks to save changes</source>
        <translation>Cierra el programa; pregunta si guardar los cambios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshace el último cambio</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo the last change undone</source>
        <translation>Rehace el último cambio deshecho</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Corta la selección al portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copia la selección al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Inserta el texto del portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <extracomment>Edit menu: the dialog of family, goals and vendors.</extracomment>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <source>Show the Setup dialog</source>
        <translation>Muestra el cuadro de configuración</translation>
    </message>
    <message>
        <source>Setup Dialog</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Muestra u oculta la barra de herramientas</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Muestra u oculta la barra de estado</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Move the divider between the catalog and the detail form</source>
        <translation>Mueve la división entre el catálogo y la ficha de detalle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <extracomment>View menu: the Summary report window.</extracomment>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Show the Summary view.</source>
        <translation>Muestra la vista Resumen.</translation>
    </message>
    <message>
        <source>Shopping &amp;List</source>
        <translation>&amp;Lista de compras</translation>
    </message>
    <message>
        <source>Show the shopping list report.</source>
        <translation>Muestra el informe de la lista de compras.</translation>
    </message>
    <message>
        <source>&amp;Pantry List</source>
        <translation>Lista de la des&amp;pensa</translation>
    </message>
    <message>
        <source>Show the Inventory view.</source>
        <translation>Muestra la vista Inventario.</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <extracomment>View menu: the report of what to use first.</extracomment>
        <translation>Ro&amp;tación</translation>
    </message>
    <message>
        <source>Show the Rotation view.</source>
        <translation>Muestra la vista Rotación.</translation>
    </message>
    <message>
        <source>Spoilage &amp;Forecast</source>
        <translation>Previsión de &amp;caducidad</translation>
    </message>
    <message>
        <source>Show what would spoil before it is eaten.</source>
        <translation>Muestra lo que se echaría a perder antes de consumirse.</translation>
    </message>
    <message>
        <source>Show how complete the storage is, aisle by aisle.</source>
        <translation>Muestra cuán completa está la despensa, pasillo por pasillo.</translation>
    </message>
    <message>
        <source>Show what to buy on this trip within its budget.</source>
        <translation>Muestra qué comprar en este viaje dentro de su presupuesto.</translation>
    </message>
    <message>
        <source>Show &amp;Survival</source>
        <translation>Mostrar &amp;Supervivencia</translation>
    </message>
    <message>
        <source>Includes Survival items in lists and reports.</source>
        <translation>Incluye los artículos de Supervivencia en listas e informes.</translation>
    </message>
    <message>
        <source>Show S&amp;tandard</source>
        <translation>Mostrar &amp;Estándar</translation>
    </message>
    <message>
        <source>Includes Standard items in lists and reports.</source>
        <translation>Incluye los artículos Estándar en listas e informes.</translation>
    </message>
    <message>
        <source>Show &amp;Luxury</source>
        <translation>Mostrar &amp;Lujo</translation>
    </message>
    <message>
        <source>Includes Luxury items in lists and reports.</source>
        <translation>Incluye los artículos de Lujo en listas e informes.</translation>
    </message>
    <message>
        <source>New &amp;Aisle</source>
        <translation>Nuevo &amp;pasillo</translation>
    </message>
    <message>
        <source>Creates a new Aisle in the Supermarket.</source>
        <translation>Crea un pasillo nuevo en el supermercado.</translation>
    </message>
    <message>
        <source>Delete Aisle</source>
        <translation>Eliminar pasillo</translation>
    </message>
    <message>
        <source>Removes the selected Aisle from the Supermarket.</source>
        <translation>Quita del supermercado el pasillo seleccionado.</translation>
    </message>
    <message>
        <source>&amp;Expand All Aisles</source>
        <translation>E&amp;xpandir todos los pasillos</translation>
    </message>
    <message>
        <source>Expands all Aisles in the Supermarket.</source>
        <translation>Expande todos los pasillos del supermercado.</translation>
    </message>
    <message>
        <source>&amp;Collapse All Aisles</source>
        <translation>&amp;Contraer todos los pasillos</translation>
    </message>
    <message>
        <source>Collapse all Aisles in the Supermarket.</source>
        <translation>Contrae todos los pasillos del supermercado.</translation>
    </message>
    <message>
        <source>Creates a new Item in the Supermarket.</source>
        <translation>Crea un artículo nuevo en el supermercado.</translation>
    </message>
    <message>
        <source>Removes the selected Item from the Supermarket.</source>
        <translation>Quita del supermercado el artículo seleccionado.</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <extracomment>Window menu: another window on the same plan.</extracomment>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>Open another window for the active pantry</source>
        <translation>Abre otra ventana de la despensa activa</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Coloca las ventanas superpuestas</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Ventanas en cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <extracomment>Window menu: arranges the windows side by side.</extracomment>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Coloca las ventanas una junto a otra</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Ventanas en mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>Line up the minimized windows along the bottom</source>
        <translation>Alinea las ventanas minimizadas en la parte inferior</translation>
    </message>
    <message>
        <source>Arrange Icons</source>
        <translation>Organizar iconos</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Move to the next pane</source>
        <translation>Pasa al panel siguiente</translation>
    </message>
    <message>
        <source>&amp;About Provisio</source>
        <translation>&amp;Acerca de Provisio</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and notices</source>
        <translation>Muestra la versión y los avisos del programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open this pantry</source>
        <translation>Abre esta despensa</translation>
    </message>
    <message>
        <source>Recent File</source>
        <extracomment>File menu: stands where the recently used plans are listed while there are none.</extracomment>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <extracomment>The Sort menu of a window that has no sort orders.</extracomment>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Super&amp;market</source>
        <translation>Super&amp;mercado</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Undo the last change: %1</source>
        <translation>Deshace el último cambio: %1</translation>
    </message>
    <message>
        <source>Redo the last change undone: %1</source>
        <translation>Rehace el último cambio deshecho: %1</translation>
    </message>
    <message>
        <source>Unsaved changes are not being protected: %1</source>
        <translation>Los cambios sin guardar no están protegidos: %1</translation>
    </message>
    <message>
        <source>%1 (never saved)</source>
        <translation>%1 (nunca guardado)</translation>
    </message>
    <message>
        <source>%1, changes of %2</source>
        <translation>%1, cambios de %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: no se puede abrir</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
    <message>
        <source>ends in the middle of a row</source>
        <extracomment>What looks wrong with a plan&apos;s file: &quot;&lt;file&gt; looks damaged: it ends in the middle of a row&quot;.</extracomment>
        <translation>termina a mitad de una fila</translation>
    </message>
    <message>
        <source>has no pantry section</source>
        <extracomment>What looks wrong with a plan&apos;s file: &quot;&lt;file&gt; looks damaged: it has no pantry section&quot;.</extracomment>
        <translation>no tiene sección de despensa</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Both things that look wrong with a plan&apos;s file.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> (the plan&apos;s file looks damaged: it %1)</source>
        <translation> (el archivo del plan parece dañado: %1)</translation>
    </message>
    <message>
        <source>%1
Start the new plan with an empty catalog?</source>
        <translation>%1
¿Empezar el plan nuevo con un catálogo vacío?</translation>
    </message>
    <message>
        <source>%1 looks damaged: it %2.
What could be read is shown; the rest of the plan may be missing. Save will ask before replacing the file.</source>
        <translation>%1 parece dañado: %2.
Se muestra lo que se pudo leer; puede faltar el resto del plan. Guardar preguntará antes de reemplazar el archivo.</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <extracomment>Edit menu: how amounts of money are shown.</extracomment>
        <translation>Pr&amp;eferencias...</translation>
    </message>
    <message>
        <source>Choose how amounts of money are shown</source>
        <translation>Elige cómo se muestran los importes</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Provisio &amp;Handbook</source>
        <extracomment>Help menu: the program&apos;s manual, shown in a window of its own.</extracomment>
        <translation>&amp;Manual de Provisio</translation>
    </message>
    <message>
        <source>Show the handbook: a tour, the reports, Undo, recovery and the command line</source>
        <translation>Muestra el manual: un recorrido, los informes, Deshacer, la recuperación y la línea de órdenes</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Show what was bought, used and thrown away.</source>
        <translation>Muestra lo comprado, lo consumido y lo tirado.</translation>
    </message>
    <message>
        <source>&amp;Find Foodstuff</source>
        <extracomment>Edit menu: narrows the catalog tree to the names containing a text.</extracomment>
        <translation>&amp;Buscar artículo</translation>
    </message>
    <message>
        <source>Show only the aisles and foodstuffs whose names contain a text</source>
        <translation>Muestra solo los pasillos y artículos cuyo nombre contiene un texto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: a new plan.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Spl&amp;it</source>
        <extracomment>View menu: moves the divider between the catalog and the detail form.</extracomment>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>Pr&amp;ogress</source>
        <extracomment>View menu: the report of how complete the storage is.</extracomment>
        <translation>Pro&amp;greso</translation>
    </message>
    <message>
        <source>Shoppin&amp;g Trip</source>
        <extracomment>View menu: what to buy on this trip within its budget.</extracomment>
        <translation>&amp;Viaje de compras</translation>
    </message>
    <message>
        <source>&amp;New Item</source>
        <extracomment>Supermarket menu: a new foodstuff in the catalog.</extracomment>
        <translation>&amp;Nuevo artículo</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Eli&amp;minar artículo</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 names the change, e.g. &quot;Cost&quot;.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 names the change, e.g. &quot;Cost&quot;.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Ne&amp;xt Window</source>
        <extracomment>Window menu: the keyboard&apos;s way between the windows.</extracomment>
        <translation>Ventana &amp;siguiente</translation>
    </message>
    <message>
        <source>Activate the next window</source>
        <translation>Activa la ventana siguiente</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Ventana siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious Window</source>
        <translation>Ventana &amp;anterior</translation>
    </message>
    <message>
        <source>Activate the previous window</source>
        <translation>Activa la ventana anterior</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Ventana anterior</translation>
    </message>
    <message>
        <source>C&amp;lose Window</source>
        <extracomment>Window menu: closes the active window as its close box does.</extracomment>
        <translation>Ce&amp;rrar ventana</translation>
    </message>
    <message>
        <source>Close the active window; a pantry window closes its plan</source>
        <translation>Cierra la ventana activa; una ventana de despensa cierra su plan</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
</context>
<context>
    <name>provisio::PiePercent</name>
    <message>
        <source>Percent Complete</source>
        <translation>Porcentaje completado</translation>
    </message>
    <message>
        <source>%1 % of the requirement is stored</source>
        <extracomment>What a screen reader says of the pie, as in &quot;75 % of the requirement is stored&quot;.</extracomment>
        <translation>%1 % de lo requerido está almacenado</translation>
    </message>
</context>
<context>
    <name>provisio::PurchaseDetailDialog</name>
    <message>
        <source>Also make this price the foodstuff&apos;s unit cost</source>
        <translation>Convertir también este precio en el coste unitario del artículo</translation>
    </message>
    <message>
        <source>What one unit cost on this purchase, in money; empty when not known</source>
        <translation>Lo que costó una unidad en esta compra; vacío si no se sabe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>Datos de la compra</translation>
    </message>
    <message>
        <source>Enter or change the details of the purchase:</source>
        <translation>Escriba o cambie los datos de la compra:</translation>
    </message>
    <message>
        <source>&amp;Date of purchase:</source>
        <translation>&amp;Fecha de compra:</translation>
    </message>
    <message>
        <source>&amp;Expiration date of goods:</source>
        <translation>Fecha de cad&amp;ucidad:</translation>
    </message>
    <message>
        <source>&amp;Quantity purchased:</source>
        <translation>&amp;Cantidad comprada:</translation>
    </message>
    <message>
        <source>The day the goods were bought, as %1 or %2</source>
        <translation>El día en que se compraron los productos, como %1 o %2</translation>
    </message>
    <message>
        <source>The day the goods expire, as %1 or %2; empty when they do not expire</source>
        <translation>El día en que caducan los productos, como %1 o %2; vacío si no caducan</translation>
    </message>
    <message>
        <source>How many units were bought, a whole number</source>
        <translation>Cuántas unidades se compraron, un número entero</translation>
    </message>
    <message>
        <source>&amp;Price paid per unit:</source>
        <translation>&amp;Precio pagado por unidad:</translation>
    </message>
    <message>
        <source>Make this the unit cost</source>
        <translation>Usar como coste unitario</translation>
    </message>
    <message>
        <source>A quantity can be at most %1.</source>
        <translation>Una cantidad puede ser como máximo %1.</translation>
    </message>
</context>
<context>
    <name>provisio::FoodstuffForm</name>
    <message>
        <source>Only %1 of %2 is stored.
Throw away all that is stored?</source>
        <translation>Solo hay %1 de %2 almacenado.
¿Tirar todo lo almacenado?</translation>
    </message>
    <message>
        <source> &lt;none&gt;</source>
        <extracomment>The aisle choice for a foodstuff in no aisle.</extracomment>
        <translation> &lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>How much of a requirement is bought, as in &quot;75 %&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>&amp;Aisle:</source>
        <translation>&amp;Pasillo:</translation>
    </message>
    <message>
        <source>P&amp;riority:</source>
        <translation>P&amp;rioridad:</translation>
    </message>
    <message>
        <source>Shelf &amp;Life:</source>
        <translation>V&amp;ida útil:</translation>
    </message>
    <message>
        <source>Unit &amp;Cost:</source>
        <translation>Costo uni&amp;tario:</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The box of money figures on the foodstuff form.</extracomment>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Item (or Aisle) Balance:</source>
        <translation>Saldo del artículo (o pasillo):</translation>
    </message>
    <message>
        <source>Goal Balance:</source>
        <translation>Saldo de la meta:</translation>
    </message>
    <message>
        <source>Ve&amp;ndor:</source>
        <translation>Provee&amp;dor:</translation>
    </message>
    <message>
        <source>Goal Date:</source>
        <translation>Fecha de la meta:</translation>
    </message>
    <message>
        <source>Pantry</source>
        <translation>Despensa</translation>
    </message>
    <message>
        <source>S&amp;tore:</source>
        <extracomment>Starts the sentence &quot;Store: 2 cans per Week for Adults&quot;.</extracomment>
        <translation>A&amp;lmacenar:</translation>
    </message>
    <message>
        <source>(Qty)</source>
        <translation>(Cant.)</translation>
    </message>
    <message>
        <source>(Unit)</source>
        <translation>(Unidad)</translation>
    </message>
    <message>
        <source>per</source>
        <extracomment>In the sentence &quot;Store: 2 cans per Week for Adults&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>for</source>
        <extracomment>In the sentence &quot;Store: 2 cans per Week for Adults&quot;.</extracomment>
        <translation>para</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <extracomment>Records a purchase of the foodstuff.</extracomment>
        <translation>&amp;Comprar</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Changes the selected purchase.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected purchase.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <extracomment>Records stock taken out of storage.</extracomment>
        <translation>U&amp;sar</translation>
    </message>
    <message>
        <source>Purchased</source>
        <extracomment>Column headers of a foodstuff&apos;s purchases: the date bought, the date the goods expire, the quantity.</extracomment>
        <translation>Comprado</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Total Required:</source>
        <translation>Total necesario:</translation>
    </message>
    <message>
        <source>Total purchased:</source>
        <translation>Total comprado:</translation>
    </message>
    <message>
        <source>Lacking:</source>
        <extracomment>How many units are still to be bought.</extracomment>
        <translation>Faltante:</translation>
    </message>
    <message>
        <source>Spoils before use:</source>
        <translation>Se echa a perder antes de usarse:</translation>
    </message>
    <message>
        <source>Item Balance:</source>
        <translation>Saldo del artículo:</translation>
    </message>
    <message>
        <source>Aisle Balance:</source>
        <translation>Saldo del pasillo:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Foodstuff details</source>
        <translation>Detalles del artículo</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>How long the goods keep, in months or years, as &quot;18 months&quot;</source>
        <translation>Cuánto se conservan los productos, en meses o años, como &quot;18 meses&quot;</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>The price of one unit, in dollars</source>
        <translation>El precio de una unidad, en dólares</translation>
    </message>
    <message>
        <source>Item or aisle balance</source>
        <translation>Saldo del artículo o del pasillo</translation>
    </message>
    <message>
        <source>The cost of what is still lacking, in dollars</source>
        <translation>El costo de lo que aún falta, en dólares</translation>
    </message>
    <message>
        <source>Goal balance</source>
        <translation>Saldo de la meta</translation>
    </message>
    <message>
        <source>The cost of what the whole plan still lacks, in dollars</source>
        <translation>El costo de lo que aún le falta a todo el plan, en dólares</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Goal date</source>
        <translation>Fecha de la meta</translation>
    </message>
    <message>
        <source>Quantity to store</source>
        <translation>Cantidad a almacenar</translation>
    </message>
    <message>
        <source>A whole number of units</source>
        <translation>Un número entero de unidades</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The unit the quantity counts, as &quot;cans&quot; or &quot;Pounds (lb)&quot;</source>
        <translation>La unidad en que se cuenta la cantidad, como &quot;latas&quot; o &quot;Libras (lb)&quot;</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unidad de tiempo</translation>
    </message>
    <message>
        <source>How often the quantity is needed</source>
        <translation>Cada cuánto se necesita la cantidad</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Who the quantity is stored for</source>
        <translation>Para quién se almacena la cantidad</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Total required</source>
        <translation>Total requerido</translation>
    </message>
    <message>
        <source>Total purchased</source>
        <translation>Total comprado</translation>
    </message>
    <message>
        <source>Lacking</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Spoils before use</source>
        <translation>Se echa a perder antes de usarse</translation>
    </message>
    <message>
        <source>The aisle the foodstuff is kept in; choose another to move it there</source>
        <translation>El pasillo en el que está el alimento; elija otro para moverlo allí</translation>
    </message>
    <message>
        <source>How essential the foodstuff is: Survival, Standard or Luxury</source>
        <translation>Lo esencial que es el alimento: Supervivencia, Estándar o Lujo</translation>
    </message>
    <message>
        <source>How long the goods keep, in months or years, as &quot;18 months&quot;; empty when they do not expire</source>
        <translation>Cuánto se conservan los productos, en meses o años, como &quot;18 meses&quot;; vacío si no caducan</translation>
    </message>
    <message>
        <source>The price of one unit, as 3.50</source>
        <translation>El precio de una unidad, como 3,50</translation>
    </message>
    <message>
        <source>The store the foodstuff is bought at: choose one, or type a new name</source>
        <translation>El proveedor donde se compra el alimento: elija uno o escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>How many units to store, a whole number</source>
        <translation>Cuántas unidades almacenar, un número entero</translation>
    </message>
    <message>
        <source>Who the quantity is stored for: each person by factor, a group of the family, one member, or the whole pantry</source>
        <translation>Para quién se almacena la cantidad: cada persona según su factor, un grupo de la familia, un miembro o toda la despensa</translation>
    </message>
    <message>
        <source>Thr&amp;ow Away…</source>
        <translation>Desec&amp;har…</translation>
    </message>
    <message>
        <source>A unit cost can be at most %1.</source>
        <translation>Un costo unitario puede ser como máximo %1.</translation>
    </message>
    <message>
        <source>None of %1 is stored.</source>
        <translation>No hay nada de %1 almacenado.</translation>
    </message>
    <message>
        <source>Only %1 of %2 is stored.
Use all that is stored?</source>
        <translation>Solo hay %1 de %2 almacenado.
¿Usar todo lo almacenado?</translation>
    </message>
</context>
<context>
    <name>provisio::RecordUsageDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Record Usage</source>
        <translation>Registrar consumo</translation>
    </message>
    <message>
        <source>Enter the &amp;quantity that has been removed from storage.
The earliest expiring items will be removed automatically.</source>
        <translation>Escriba la &amp;cantidad que ha sacado de la despensa.
Se retiran automáticamente los artículos que caducan antes.</translation>
    </message>
    <message>
        <source>Quantity used</source>
        <translation>Cantidad usada</translation>
    </message>
    <message>
        <source>A whole number of units</source>
        <translation>Un número entero de unidades</translation>
    </message>
    <message>
        <source>How many units were taken out of storage, a whole number</source>
        <translation>Cuántas unidades se sacaron de las reservas, un número entero</translation>
    </message>
    <message>
        <source>Throw Away</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Enter the &amp;quantity that has been thrown away.
The earliest expiring items will be removed automatically.</source>
        <translation>Introduzca la &amp;cantidad que se ha tirado.
Se retirarán automáticamente los artículos que caducan antes.</translation>
    </message>
    <message>
        <source>Quantity thrown away</source>
        <translation>Cantidad tirada</translation>
    </message>
</context>
<context>
    <name>provisio::RecoveryDialog</name>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Recuperar cambios sin guardar</translation>
    </message>
    <message>
        <source>Provisio ended before these plans were saved. Their unsaved changes were kept.
Recover them, discard them, or decide later:</source>
        <translation>Provisio se cerró antes de guardar estos planes. Sus cambios sin guardar se conservaron.
Recupérelos, descártelos o decida más tarde:</translation>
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
        <extracomment>Keeps the unsaved changes, to be asked about at the next start.</extracomment>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Unsaved plans</source>
        <translation>Planes sin guardar</translation>
    </message>
    <message>
        <source>The plans with unsaved changes: choose those the buttons below act on</source>
        <translation>Los planes con cambios sin guardar: elija aquellos sobre los que actúan los botones de abajo</translation>
    </message>
</context>
<context>
    <name>provisio::RecoveryManager</name>
    <message>
        <source>%1: cannot be created</source>
        <translation>%1: no se puede crear</translation>
    </message>
    <message>
        <source>%1: cannot be locked</source>
        <translation>%1: no se puede bloquear</translation>
    </message>
</context>
<context>
    <name>provisio::SetupDialog</name>
    <message>
        <source>Family</source>
        <extracomment>The pages of the Setup dialog.</extracomment>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Setup pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <source>The pages of Setup: choose one to show it</source>
        <translation>Las páginas de la configuración: elija una para mostrarla</translation>
    </message>
</context>
<context>
    <name>provisio::VendorsPage</name>
    <message>
        <source>Vendor Summary</source>
        <translation>Lista de proveedores</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the chosen vendor&apos;s name from every foodstuff.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Renames the chosen vendor.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>The stores the catalog names; click a chosen name or press F2 to rename it</source>
        <translation>Los proveedores que nombra el catálogo; haga clic en un nombre elegido o pulse F2 para cambiarlo</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Survival</source>
        <translation>Supervivencia</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Luxury</source>
        <translation>Lujo</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Lack</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Spoils</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation>Comprado</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Lacking</source>
        <translation>Faltante</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Informe resumen</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Lista de compras</translation>
    </message>
    <message>
        <source>Inventory Report</source>
        <translation>Informe de inventario</translation>
    </message>
    <message>
        <source>Rotation Report</source>
        <translation>Informe de rotación</translation>
    </message>
    <message>
        <source>Spoilage Forecast</source>
        <translation>Previsión de caducidad</translation>
    </message>
    <message>
        <source>Progress Report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>by Aisle, Item</source>
        <translation>por pasillo, artículo</translation>
    </message>
    <message>
        <source>Sort by Aisle, then by Item.</source>
        <translation>Ordena por pasillo y luego por artículo.</translation>
    </message>
    <message>
        <source>by Vendor, Priority</source>
        <translation>por proveedor, prioridad</translation>
    </message>
    <message>
        <source>Sort by Vendor, then Priority.</source>
        <translation>Ordena por proveedor y luego por prioridad.</translation>
    </message>
    <message>
        <source>by Vendor, Cost</source>
        <translation>por proveedor, costo</translation>
    </message>
    <message>
        <source>Sort by Vendor, then by Cost.</source>
        <translation>Ordena por proveedor y luego por costo.</translation>
    </message>
    <message>
        <source>by Quantity</source>
        <translation>por cantidad</translation>
    </message>
    <message>
        <source>Sort by Quantity.</source>
        <translation>Ordena por cantidad.</translation>
    </message>
    <message>
        <source>by Percentage</source>
        <translation>por porcentaje</translation>
    </message>
    <message>
        <source>Sort by Percentage.</source>
        <translation>Ordena por porcentaje.</translation>
    </message>
    <message>
        <source>by Shelf Life</source>
        <translation>por vida útil</translation>
    </message>
    <message>
        <source>Sort by Shelf Life.</source>
        <translation>Ordena por vida útil.</translation>
    </message>
    <message>
        <source>by Cost</source>
        <translation>por costo</translation>
    </message>
    <message>
        <source>Sort by Cost.</source>
        <translation>Ordena por costo.</translation>
    </message>
    <message>
        <source>by Priority</source>
        <translation>por prioridad</translation>
    </message>
    <message>
        <source>Sort by Priority, then Item.</source>
        <translation>Ordena por prioridad y luego por artículo.</translation>
    </message>
    <message>
        <source>by Priority, Cost</source>
        <translation>por prioridad, costo</translation>
    </message>
    <message>
        <source>Sort by Priority, then by Cost.</source>
        <translation>Ordena por prioridad y luego por costo.</translation>
    </message>
    <message>
        <source>by Vendor, Priority, Cost</source>
        <translation>por proveedor, prioridad, costo</translation>
    </message>
    <message>
        <source>Sort by Vendor, then by Priority and then by Cost.</source>
        <translation>Ordena por proveedor, luego por prioridad y luego por costo.</translation>
    </message>
    <message>
        <source>Each Person by Factor</source>
        <translation>Cada persona según su factor</translation>
    </message>
    <message>
        <source>Each Person over 21</source>
        <translation>Cada persona mayor de 21</translation>
    </message>
    <message>
        <source>Each Person over 12</source>
        <translation>Cada persona mayor de 12</translation>
    </message>
    <message>
        <source>Each Female over 12</source>
        <translation>Cada mujer mayor de 12</translation>
    </message>
    <message>
        <source>Each Child under 12</source>
        <translation>Cada niño menor de 12</translation>
    </message>
    <message>
        <source>Each Child under 3</source>
        <translation>Cada niño menor de 3</translation>
    </message>
    <message>
        <source>Each Infant under 1</source>
        <translation>Cada bebé menor de 1</translation>
    </message>
    <message>
        <source>One per Pantry</source>
        <translation>Uno por despensa</translation>
    </message>
    <message>
        <source>One per Person</source>
        <translation>Uno por persona</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Bi-Weekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Semi-Annually</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>All at once</source>
        <translation>De una vez</translation>
    </message>
    <message>
        <source>All At Once</source>
        <translation>De una vez</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semana(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mes(es)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Año(s)</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Escriba un número entero positivo.</translation>
    </message>
    <message>
        <source>Shopping Trip</source>
        <translation>Viaje de compras</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Acumulado</translation>
    </message>
    <message>
        <source>Trip Order</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>by Trip Order</source>
        <translation>por orden del viaje</translation>
    </message>
    <message>
        <source>Sort in the order of the trip: most important and least complete first.</source>
        <translation>Ordenar como el viaje: lo más importante y lo menos completo primero.</translation>
    </message>
    <message>
        <source>by Vendor, Aisle, Item</source>
        <translation>por proveedor, pasillo, artículo</translation>
    </message>
    <message>
        <source>Sort by Vendor, then by Aisle and then by Item.</source>
        <translation>Ordenar por proveedor, luego por pasillo y luego por artículo.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Pantry List</source>
        <translation>Lista de la despensa</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Shelf Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Time Unit</source>
        <translation>Unidad de tiempo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Change Purchase</source>
        <translation>Cambiar compra</translation>
    </message>
    <message>
        <source>Delete Purchase</source>
        <translation>Eliminar compra</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>New Aisle</source>
        <translation>Nuevo pasillo</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Nuevo artículo</translation>
    </message>
    <message>
        <source>Delete Aisle</source>
        <translation>Eliminar pasillo</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Whole plan</source>
        <translation>Todo el plan</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Goal Period</source>
        <translation>Periodo de la meta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Suceso</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Throw Away</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Delete History Row</source>
        <translation>Eliminar fila del historial</translation>
    </message>
</context>
<context>
    <name>provisio::ProgressChart</name>
    <message>
        <source>%1  %2 %  %3 lacking</source>
        <translation>%1  %2 %  faltan %3</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Gráfico de progreso</translation>
    </message>
</context>
<context>
    <name>provisio::ForecastView</name>
    <message>
        <source>If you lived on your storage from today, eating what expires first, this would spoil: %1</source>
        <translation>Si desde hoy viviera de su despensa, consumiendo primero lo que caduca antes, se echaría a perder: %1</translation>
    </message>
    <message>
        <source>Daily use:</source>
        <translation>Consumo diario:</translation>
    </message>
    <message>
        <source>as planned</source>
        <translation>según el plan</translation>
    </message>
    <message>
        <source>as eaten in the last 3 months</source>
        <translation>según lo consumido en los últimos 3 meses</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>provisio::ProgressView</name>
    <message>
        <source>PNG pictures (*.png);;SVG pictures (*.svg);;Tab-delimited files (*.txt)</source>
        <translation>Imágenes PNG (*.png);;Imágenes SVG (*.svg);;Archivos delimitados por tabulaciones (*.txt)</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>provisio::RotationView</name>
    <message>
        <source>Show items that expire in the number of coming months:</source>
        <translation>Mostrar los artículos que caducan en los próximos meses:</translation>
    </message>
    <message>
        <source>A whole number of months</source>
        <translation>Un número entero de meses</translation>
    </message>
</context>
<context>
    <name>provisio::ShoppingListView</name>
    <message>
        <source>Show Items I can buy with:</source>
        <translation>Mostrar los artículos que puedo comprar con:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Show Everything Lacking</source>
        <translation>Mostrar todo lo que falta</translation>
    </message>
    <message>
        <source>An amount in dollars</source>
        <translation>Una cantidad en dólares</translation>
    </message>
</context>
<context>
    <name>provisio::ReportView</name>
    <message>
        <source>Tab-delimited files (*.txt)</source>
        <translation>Archivos delimitados por tabulaciones (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Sorted: %1</source>
        <translation>Orden: %1</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>No se pudo imprimir el informe en %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>provisio::GoalsDatePage</name>
    <message>
        <source>Goal date</source>
        <translation>Fecha de la meta</translation>
    </message>
    <message>
        <source>The date by which the storage must be complete, as %1 or %2</source>
        <translation>La fecha en la que las reservas deben estar completas, como %1 o %2</translation>
    </message>
</context>
<context>
    <name>provisio::CatalogTree</name>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Aisles and the foodstuffs in them</source>
        <translation>Los pasillos y los artículos que contienen</translation>
    </message>
</context>
<context>
    <name>provisio::OutsideChangeBar</name>
    <message>
        <source>This plan was changed outside Provisio.</source>
        <translation>Este plan se cambió fuera de Provisio.</translation>
    </message>
    <message>
        <source>Reload and Keep My Changes</source>
        <translation>Recargar y conservar mis cambios</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>provisio::PlanFileFollower</name>
    <message>
        <source>Discard the changes made to %1 since it was last saved, and read it as it is now?</source>
        <translation>¿Descartar los cambios hechos en %1 desde que se guardó por última vez y leerlo tal como está ahora?</translation>
    </message>
    <message>
        <source>%1 cannot be read again: %2</source>
        <translation>%1 no se puede volver a leer: %2</translation>
    </message>
    <message>
        <source>%1 was changed outside Provisio; it was read again and your changes were made again on it.</source>
        <translation>%1 se cambió fuera de Provisio; se volvió a leer y sus cambios se aplicaron de nuevo.</translation>
    </message>
    <message>
        <source>%1 was changed outside Provisio and was read again.</source>
        <translation>%1 se cambió fuera de Provisio y se volvió a leer.</translation>
    </message>
    <message>
        <source>These changes could not be made again, because what they changed is no longer in %1:
%2</source>
        <translation>Estos cambios no se pudieron aplicar de nuevo porque lo que cambiaban ya no está en %1:
%2</translation>
    </message>
</context>
<context>
    <name>provisio::ProvisioApp</name>
    <message>
        <source>%1 was not found; looked for %2.</source>
        <translation>No se encontró %1; se buscó en %2.</translation>
    </message>
    <message>
        <source>%1: cannot be read.</source>
        <translation>%1: no se puede leer.</translation>
    </message>
</context>
<context>
    <name>provisio::ShoppingTripView</name>
    <message>
        <source>Budget for this trip:</source>
        <translation>Presupuesto para este viaje:</translation>
    </message>
    <message>
        <source>Plan&apos;s Budget</source>
        <translation>Presupuesto del plan</translation>
    </message>
    <message>
        <source>Record Purchases…</source>
        <translation>Registrar compras…</translation>
    </message>
    <message>
        <source>%1 items for %2 of %3; %4 over.</source>
        <translation>%1 artículos por %2 de %3; %4 de más.</translation>
    </message>
    <message>
        <source>%1 items for %2 of %3; %4 left.</source>
        <translation>%1 artículos por %2 de %3; quedan %4.</translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to %1.</source>
        <translation>Escriba un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>Tick the rows you bought in the Bought column first.</source>
        <translation>Marque primero en la columna Comprado las filas que compró.</translation>
    </message>
</context>
<context>
    <name>provisio::TripPurchaseDialog</name>
    <message>
        <source>Record Purchases</source>
        <translation>Registrar compras</translation>
    </message>
    <message>
        <source>Date of purchase:</source>
        <translation>Fecha de compra:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Record %1 ticked items costing %2, bought on this date:</source>
        <translation>Registrar %1 artículos marcados que cuestan %2, comprados en esta fecha:</translation>
    </message>
    <message>
        <source>The day the ticked goods were bought, as %1 or %2</source>
        <translation>El día en que se compraron los productos marcados, como %1 o %2</translation>
    </message>
</context>
<context>
    <name>provisio::LocaleFormat</name>
    <message>
        <source>Please enter a date, such as %1 or %2.</source>
        <extracomment>A date box holds no date. %1 is the example in the user&apos;s own form, %2 the same date in ISO 8601.</extracomment>
        <translation>Escriba una fecha, como %1 o %2.</translation>
    </message>
</context>
<context>
    <name>provisio::PreferencesDialog</name>
    <message>
        <source>&amp;Use the Language&apos;s Own</source>
        <translation>&amp;Usar la del idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Before the amount</source>
        <extracomment>Where the currency symbol goes: &quot;$12.50&quot;.</extracomment>
        <translation>Delante del importe</translation>
    </message>
    <message>
        <source>After the amount</source>
        <extracomment>Where the currency symbol goes: &quot;12,50 €&quot;.</extracomment>
        <translation>Detrás del importe</translation>
    </message>
    <message>
        <source>How the windows and printouts show amounts of money.
Plans, exports and the command line are not changed.</source>
        <translation>Cómo muestran los importes las ventanas y los impresos.
Los planes, las exportaciones y la línea de órdenes no cambian.</translation>
    </message>
    <message>
        <source>Currency &amp;symbol:</source>
        <translation>&amp;Símbolo de la moneda:</translation>
    </message>
    <message>
        <source>&amp;Placement:</source>
        <translation>&amp;Posición:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Label of the line that shows an amount as the choice above would show it.</extracomment>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>The currency symbol the windows show, as $ or €; no digits</source>
        <translation>El símbolo de moneda que muestran las ventanas, como $ o €; sin cifras</translation>
    </message>
    <message>
        <source>Whether the symbol goes before or after the amount</source>
        <translation>Si el símbolo va antes o después del importe</translation>
    </message>
</context>
<context>
    <name>provisio::ShelfLifeText</name>
    <message>
        <source>%1 year(s)</source>
        <extracomment>A shelf life in whole years, as the detail form&apos;s box shows it.</extracomment>
        <translation>%1 año(s)</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A foodstuff that keeps for ever.</extracomment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 month(s)</source>
        <extracomment>A shelf life in months, as the detail form&apos;s box shows it.</extracomment>
        <translation>%1 mes(es)</translation>
    </message>
    <message>
        <source>%1 Y</source>
        <extracomment>A report&apos;s Life cell: a shelf life of %1 years, kept short for a narrow column.</extracomment>
        <translation>%1 a</translation>
    </message>
    <message>
        <source>%1 M</source>
        <extracomment>A report&apos;s Life cell: a shelf life of %1 months, kept short for a narrow column.</extracomment>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>provisio::SplashScreen</name>
    <message>
        <source>Plan, store and rotate your family&apos;s food supply.</source>
        <translation>Planifique, almacene y rote las provisiones de su familia.</translation>
    </message>
</context>
<context>
    <name>provisio::HandbookWindow</name>
    <message>
        <source>Provisio Handbook</source>
        <translation>Manual de Provisio</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back to the page read before</source>
        <translation>Vuelve a la página leída antes</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>The handbook&apos;s first page, with its contents</source>
        <translation>La primera página del manual, con su contenido</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>provisio::StartPage</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Provisio plans a household&apos;s long-term food storage: it works out how much of each foodstuff your family needs for the time you choose, shows what is stored and what is still lacking, and makes the shopping list to close the gap within your budget.</source>
        <translation>Provisio planifica las reservas de alimentos a largo plazo de un hogar: calcula cuánto necesita su familia de cada alimento para el tiempo que elija, muestra lo almacenado y lo que aún falta, y prepara la lista de la compra para cubrirlo dentro de su presupuesto.</translation>
    </message>
    <message>
        <source>&amp;New Plan…</source>
        <extracomment>Start page: the File &gt; New command with its Setup.</extracomment>
        <translation>&amp;Nuevo plan…</translation>
    </message>
    <message>
        <source>Start a plan from the supermarket catalog; Setup asks for your family and your goal.</source>
        <translation>Empieza un plan con el catálogo del supermercado; la Configuración pregunta por su familia y su objetivo.</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>Open a plan saved before (a .pvo file).</source>
        <translation>Abre un plan guardado antes (un archivo .pvo).</translation>
    </message>
    <message>
        <source>Open the &amp;Example Plan</source>
        <translation>Abrir el plan de &amp;ejemplo</translation>
    </message>
    <message>
        <source>A family of four with a stocked pantry to try everything on. It opens as an untitled copy, so the example itself never changes.</source>
        <translation>Una familia de cuatro con una despensa surtida para probarlo todo. Se abre como una copia sin título, así que el ejemplo nunca cambia.</translation>
    </message>
    <message>
        <source>Recent plans</source>
        <extracomment>Start page: the heading above the recently used plans.</extracomment>
        <translation>Planes recientes</translation>
    </message>
    <message>
        <source>The example plan is not installed.</source>
        <translation>El plan de ejemplo no está instalado.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>Start page: what a screen reader says for a recent plan, e.g. &quot;Open f4.pvo&quot;.</extracomment>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>provisio::HistoryChart</name>
    <message>
        <source>Spent</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Spoiled</source>
        <translation>Estropeado</translation>
    </message>
    <message>
        <source>Most in a month: %1</source>
        <translation>Máximo en un mes: %1</translation>
    </message>
</context>
<context>
    <name>provisio::HistoryView</name>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Eliminar fila</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Spent: %1   Used: %2 units   Spoiled: %3</source>
        <translation>Gastado: %1   Consumido: %2 unidades   Estropeado: %3</translation>
    </message>
    <message>
        <source>Tab-delimited files (*.txt);;PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation>Archivos delimitados por tabuladores (*.txt);;Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
</context>
<context>
    <name>provisio::CatalogFilterBox</name>
    <message>
        <source>Find a foodstuff</source>
        <translation>Buscar un artículo</translation>
    </message>
    <message>
        <source>Find Foodstuff</source>
        <translation>Buscar artículo</translation>
    </message>
    <message>
        <source>Shows only the aisles and foodstuffs whose names contain what you type, whatever the case and accents (Ctrl+K). Enter selects the first match; Escape clears the box.</source>
        <translation>Muestra solo los pasillos y artículos cuyo nombre contiene lo que escribe, sin distinguir mayúsculas ni acentos (Ctrl+K). Intro selecciona la primera coincidencia; Esc vacía el cuadro.</translation>
    </message>
</context>
</TS>
