<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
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
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>%1  %2 %  %3 lacking</source>
        <translation>%1  %2 %  faltan %3</translation>
    </message>
</context>
<context>
    <name>ReportForecast</name>
    <message>
        <source>If you lived on your storage from today, eating what expires first, this would spoil: %1</source>
        <translation>Si desde hoy viviera de su despensa, consumiendo primero lo que caduca antes, se echaría a perder: %1</translation>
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
    <name>ReportProgress</name>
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
    <name>ReportRotation</name>
    <message>
        <source>Show items that expire in the number of coming months:</source>
        <translation>Mostrar los artículos que caducan en los próximos meses:</translation>
    </message>
</context>
<context>
    <name>ReportShopping</name>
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
</context>
<context>
    <name>ReportView</name>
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
</TS>