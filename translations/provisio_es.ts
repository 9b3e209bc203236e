<?xml version="1.0" encoding="utf-8"?>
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
</TS>
