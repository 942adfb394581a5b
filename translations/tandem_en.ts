<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Words</name>
    <message>
        <source>Угол скоса кромки от вертикали</source>
        <translation>Bevel angle from the vertical</translation>
    </message>
    <message>
        <source>Скос кромки (°)</source>
        <translation>Bevel angle (°)</translation>
    </message>
    <message>
        <source>ближняя к ПЭП</source>
        <translation>near the probe</translation>
    </message>
    <message>
        <source>дальняя от ПЭП</source>
        <translation>far from the probe</translation>
    </message>
    <message>
        <source>Ближняя кромка: низ дальше от ПЭП (наклон +скос); дальняя: наклон −скос</source>
        <translation>Near face: its bottom lies farther from the probe (tilt +bevel); far face: tilt −bevel</translation>
    </message>
    <message>
        <source>Кромка</source>
        <translation>Bevel face</translation>
    </message>
    <message>
        <source>Угол падения луча на кромку, от её нормали</source>
        <translation>Angle of incidence of the beam on the bevel face, from its normal</translation>
    </message>
    <message>
        <source>Угол падения на кромку (°)</source>
        <translation>Incidence on the face (°)</translation>
    </message>
    <message>
        <source>Установить углы призм</source>
        <translation>Set wedge angles</translation>
    </message>
    <message>
        <source>Записать целые углы призм в поля ПЭП 1 и ПЭП 2</source>
        <translation>Put the wedge angles, in whole degrees, into the fields of transducers 1 and 2</translation>
    </message>
    <message>
        <source>Введите скос кромки и угол падения числами</source>
        <translation>Type the bevel angle and the incidence as numbers</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Наклон кромки %1°; углы ввода β1 %2°, β2 %3°&lt;br&gt;Углы призм точно: ПЭП 1 %4°, ПЭП 2 %5°&lt;br&gt;&lt;b&gt;Углы призм целые: ПЭП 1 %6°, ПЭП 2 %7°&lt;/b&gt;&lt;br&gt;С целыми углами: β1 %8°, β2 %9°, видимый наклон %10°</source>
        <translation>Face tilt %1°; refracted angles β1 %2°, β2 %3°&lt;br&gt;Exact wedge angles: transducer 1 %4°, transducer 2 %5°&lt;br&gt;&lt;b&gt;Wedge angles in whole degrees: transducer 1 %6°, transducer 2 %7°&lt;/b&gt;&lt;br&gt;With whole-degree angles: β1 %8°, β2 %9°, tilt seen %10°</translation>
    </message>
    <message>
        <source>Углы для разделки</source>
        <translation>Bevel angles</translation>
    </message>
    <message>
        <source>Параметры изделия</source>
        <translation>Test piece</translation>
    </message>
    <message>
        <source>Параметры ПЭП</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>ПЭП 2</source>
        <translation>Transducer 2</translation>
    </message>
    <message>
        <source>ПЭП 1</source>
        <translation>Transducer 1</translation>
    </message>
    <message>
        <source>КОРПУС</source>
        <translation>HOUSING</translation>
    </message>
    <message>
        <source>Скорость звука (м/c)</source>
        <translation>Sound velocity (m/s)</translation>
    </message>
    <message>
        <source>в волноводе</source>
        <translation>in the wedge</translation>
    </message>
    <message>
        <source>Расстояние между</source>
        <translation>Probe spacing</translation>
    </message>
    <message>
        <source>ПЭП (мм)</source>
        <translation>L (mm)</translation>
    </message>
    <message>
        <source>Частота (КГц)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>Толщина (мм)</source>
        <translation>Thickness (mm)</translation>
    </message>
    <message>
        <source>Наплавка (мм)</source>
        <translation>Cladding (mm)</translation>
    </message>
    <message>
        <source>Наплавка</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Угол призмы (град)</source>
        <translation>Wedge angle (deg)</translation>
    </message>
    <message>
        <source>Размер ПЭП (мм)</source>
        <translation>Element size (mm)</translation>
    </message>
    <message>
        <source>Длина волновода</source>
        <translation>Wedge length</translation>
    </message>
    <message>
        <source>по оси (мм)</source>
        <translation>along the axis (mm)</translation>
    </message>
    <message>
        <source>Длина влоновода</source>
        <translation>Wedge length</translation>
    </message>
    <message>
        <source>Ширина (мм)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Сдвиг (мм)</source>
        <translation>Shift (mm)</translation>
    </message>
    <message>
        <source>Высота (мм)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Сетка (мм)</source>
        <translation>Grid (mm)</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Шрифт схемы</source>
        <translation>Sheet font</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Темно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зеленый</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Фуксия</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Не число: план считается по прежнему значению</source>
        <translation>Not a number: the plan keeps the previous value</translation>
    </message>
    <message>
        <source>Вид плана</source>
        <translation>Plan kind</translation>
    </message>
    <message>
        <source>Число зон</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Перекрытие соседних полос</source>
        <translation>Overlap of neighbouring bands</translation>
    </message>
    <message>
        <source>Перекрытие (мм)</source>
        <translation>Overlap (mm)</translation>
    </message>
    <message>
        <source>Шаги L через точку с запятой или пробел</source>
        <translation>Spacings L, separated by semicolons or spaces</translation>
    </message>
    <message>
        <source>Шаги L (мм)</source>
        <translation>Spacings L (mm)</translation>
    </message>
    <message>
        <source>Верх диапазона глубин</source>
        <translation>Top of the depth range</translation>
    </message>
    <message>
        <source>Глубины от (мм)</source>
        <translation>Depths from (mm)</translation>
    </message>
    <message>
        <source>Низ диапазона глубин</source>
        <translation>Bottom of the depth range</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>thickness</translation>
    </message>
    <message>
        <source>Глубины до (мм)</source>
        <translation>Depths to (mm)</translation>
    </message>
    <message>
        <source>Отражений от дна на пути луча ПЭП2</source>
        <translation>Bottom reflections on transducer 2&apos;s beam path</translation>
    </message>
    <message>
        <source>Отражений от дна</source>
        <translation>Bottom reflections</translation>
    </message>
    <message>
        <source>Уровень края полосы, эхо (туда и обратно)</source>
        <translation>Level at a band&apos;s edge, pulse-echo (round trip)</translation>
    </message>
    <message>
        <source>Уровень (дБ)</source>
        <translation>Level (dB)</translation>
    </message>
    <message>
        <source>Полуширина валика усиления шва рядом с корпусом</source>
        <translation>Half width of the weld cap next to the housing</translation>
    </message>
    <message>
        <source>Полуширина валика (мм)</source>
        <translation>Cap half width (mm)</translation>
    </message>
    <message>
        <source>ровная поверхность</source>
        <translation>flush surface</translation>
    </message>
    <message>
        <source>Преобразователь может проходить над плоскостью дефекта</source>
        <translation>The probe may pass over the plane of the flaw</translation>
    </message>
    <message>
        <source>Проход над швом</source>
        <translation>Pass over the weld</translation>
    </message>
    <message>
        <source>Промежуток между следами лучей на поверхности</source>
        <translation>Gap between the beams&apos; entry points on the surface</translation>
    </message>
    <message>
        <source>Промежуток (мм)</source>
        <translation>Gap (mm)</translation>
    </message>
    <message>
        <source>Наклон отражателя от вертикали; больше 0: низ дальше от ПЭП</source>
        <translation>Reflector tilt from the vertical; above 0: its bottom lies farther from the probe</translation>
    </message>
    <message>
        <source>Наклон отражателя (°)</source>
        <translation>Reflector tilt (°)</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Таблица зон с разделителем-табуляцией, для электронной таблицы</source>
        <translation>The zone table, tab-separated, for a spreadsheet</translation>
    </message>
    <message>
        <source>Сохранить CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>Глубины %1…%2 мм; мёртвая зона сверху %3 мм; наименьший шаг %4 мм</source>
        <translation>Depths %1…%2 mm; top dead zone %3 mm; minimum spacing %4 mm</translation>
    </message>
    <message>
        <source>План зон</source>
        <translation>Zone plan</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Не существует Файл 
</source>
        <translation>File does not exist 
</translation>
    </message>
    <message>
        <source>Сохранить проект в файл как...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Файл с именем 
%1
уже существует
Записать в него?</source>
        <translation>A file named 
%1
already exists
Overwrite it?</translation>
    </message>
    <message>
        <source>Обозначение &quot;%1&quot; содержит знаки, которых нет в кодировке Windows-1251; проект не записан. Замените их и сохраните снова</source>
        <translation>Designation &quot;%1&quot; holds characters that Windows-1251 does not have; the project was not saved. Replace them and save again</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Записаь картинку в файл</source>
        <translation>Save picture to file</translation>
    </message>
    <message>
        <source>Экспорт чертежа</source>
        <translation>Export drawing</translation>
    </message>
    <message>
        <source>Сохранить CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Отчёт (PDF)</source>
        <translation>Report (PDF)</translation>
    </message>
    <message>
        <source>Скорость продольной волны в изделии: третий критический угол</source>
        <translation>Longitudinal velocity in the plate: the third critical angle</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>половина толщины</source>
        <translation>half the thickness</translation>
    </message>
    <message>
        <source>Глубина, для которой ищется расстояние между ПЭП</source>
        <translation>Depth for which the probe spacing is computed</translation>
    </message>
    <message>
        <source>Целевая глубина (мм)</source>
        <translation>Target depth (mm)</translation>
    </message>
    <message>
        <source>Скорость продольной волны (м/с)</source>
        <translation>Longitudinal wave velocity (m/s)</translation>
    </message>
    <message>
        <source>Результаты расчёта</source>
        <translation>Design results</translation>
    </message>
    <message>
        <source>Не целое число: читается как %1</source>
        <translation>Not an integer: read as %1</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tandem %1

Расчёт и чертёж раздельно-совмещённого наклонного ПЭП типа тандем: преломление, ближняя зона, расходимость и точка встречи лучей.</source>
        <translation>Tandem %1

Design and drawing of a dual-element tandem angle probe: refraction, near field, beam spread and the beams&apos; meeting point.</translation>
    </message>
    <message>
        <source>Расчет ПЭП типа тандем</source>
        <translation>Tandem probe design</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Расчёт</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Настойка принтера</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Отмечать пересечения лучей на схеме</source>
        <translation>Mark the beams&apos; crossings on the sheet</translation>
    </message>
    <message>
        <source>Отчёт (PDF)...</source>
        <translation>Report (PDF)...</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Сохранить в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Записать в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Экспорт чертежа (PDF, SVG)...</source>
        <translation>Export drawing (PDF, SVG)...</translation>
    </message>
    <message>
        <source>Печать невозможна: принтер не отвечает</source>
        <translation>Cannot print: the printer does not answer</translation>
    </message>
    <message>
        <source>Печать не удалась</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
</context>
</TS>
