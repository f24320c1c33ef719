<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Korvel</name>
    <message>
        <source>CT5.2 (СА)</source>
        <translation>CT5.2 (CNT)</translation>
    </message>
    <message>
        <source>«%1» не найдено</source>
        <translation>“%1” not found</translation>
    </message>
    <message>
        <source>«%1» не найдено: в кодовой странице нет таких символов</source>
        <translation>“%1” not found: the code page has no such characters</translation>
    </message>
    <message>
        <source>«%1» — вне пределов от 0 до %2</source>
        <translation>“%1” is out of the range 0 to %2</translation>
    </message>
    <message>
        <source>«%1» — не байты: нужны пары шестнадцатеричных цифр или ??</source>
        <translation>“%1” is not bytes: pairs of hexadecimal digits or ?? are needed</translation>
    </message>
    <message>
        <source>«%1» — не число: десятичное, 1Fh или 0x1F, со знаком + или − от текущего места</source>
        <translation>“%1” is not a number: give a decimal, 1Fh or 0x1F, with + or − from the current place</translation>
    </message>
    <message>
        <source>Трасса секвенсора и точки останова</source>
        <translation>The sequencer trace and breakpoints</translation>
    </message>
    <message>
        <source>Шаг трассы секвенсора</source>
        <translation>Take one step of the sequencer trace</translation>
    </message>
    <message>
        <source>Выполнять трассу до следующей точки останова</source>
        <translation>Run the trace to the next breakpoint</translation>
    </message>
    <message>
        <source>Листинг последнего импортированного исходного текста: адрес, слово и строка каждой команды</source>
        <translation>The listing of the last imported source: each command's address, word and source line</translation>
    </message>
    <message>
        <source>Листинг заканчивается графом переходов программы на отдельной странице</source>
        <translation>The listing ends with the program's flow graph on a page of its own</translation>
    </message>
    <message>
        <source>Трасса секвенсора: шаг за шагом по программе, со стеком и Сч/РгА</source>
        <translation>The sequencer trace: step by step through the program, with the stack and CNT/AR</translation>
    </message>
    <message>
        <source>Поставить или снять точку останова трассы на текущей команде</source>
        <translation>Set or clear the trace's breakpoint at the current command</translation>
    </message>
    <message>
        <source>АЛУ</source>
        <translation>ALU</translation>
    </message>
    <message>
        <source>Автоматическая загрузка последнего файла при запуске</source>
        <translation>Load the last file automatically at startup</translation>
    </message>
    <message>
        <source>Автоматическая загрузка последней программы при запуске</source>
        <translation>Load the last program automatically at startup</translation>
    </message>
    <message>
        <source>Адрес (десятичный, 1Fh или 0x1F; со знаком + или − от текущего):</source>
        <translation>Address (decimal, 1Fh or 0x1F; with + or − from the current one):</translation>
    </message>
    <message>
        <source>Адрес в РЗУ (по каналу A) берется из регистра РОН/СА</source>
        <translation>Register address (channel A) comes from the counter register</translation>
    </message>
    <message>
        <source>Адрес в РЗУ (по каналу B) берется из микрокоманды</source>
        <translation>Register address (channel B) comes from the microcommand</translation>
    </message>
    <message>
        <source>Адрес в РЗУ (по каналу B) берется из регистра РОН/СА</source>
        <translation>Register address (channel B) comes from the counter register</translation>
    </message>
    <message>
        <source>Адрес в РЗУ (по каналу А) берется из микрокоманды</source>
        <translation>Register address (channel A) comes from the microcommand</translation>
    </message>
    <message>
        <source>Адрес в РЗУ по каналу А (зависит от НУ)</source>
        <translation>Register address on channel A (depends on IC)</translation>
    </message>
    <message>
        <source>Адрес в РЗУ по каналу В (зависит от НУ)</source>
        <translation>Register address on channel B (depends on IC)</translation>
    </message>
    <message>
        <source>Байт</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Байты (?? — любой байт) или текст:</source>
        <translation>Bytes (?? = any byte) or text:</translation>
    </message>
    <message>
        <source>В буфере обмена нет байтов</source>
        <translation>The clipboard holds no bytes</translation>
    </message>
    <message>
        <source>В буфере обмена нет команд</source>
        <translation>The clipboard holds no commands</translation>
    </message>
    <message>
        <source>Вставка не выполнена: в программе уже %1 команд, больше не помещается</source>
        <translation>Nothing inserted: the program holds %1 commands already, the most it can</translation>
    </message>
    <message>
        <source>Введите размер памяти :</source>
        <translation>Enter the memory size :</translation>
    </message>
    <message>
        <source>Введите число байт на строку:</source>
        <translation>Enter the number of bytes per row:</translation>
    </message>
    <message>
        <source>Все команды программы, расшифрованные по полям</source>
        <translation>All commands of the program, decoded field by field</translation>
    </message>
    <message>
        <source>Вставить байты из текста в буфере обмена</source>
        <translation>Paste bytes from the clipboard text</translation>
    </message>
    <message>
        <source>Вставить команды из текста в буфере обмена</source>
        <translation>Paste commands from the clipboard text</translation>
    </message>
    <message>
        <source>Вставить строки</source>
        <translation>Paste rows</translation>
    </message>
    <message>
        <source>Вставка команды перед выделенной</source>
        <translation>Insert a command before the selected one</translation>
    </message>
    <message>
        <source>Вставлено байтов: %1, отброшено в конце: %2</source>
        <translation>Bytes pasted: %1, dropped at the end: %2</translation>
    </message>
    <message>
        <source>Вставлено команд: %1, отброшено строк в конце: %2</source>
        <translation>Commands pasted: %1, lines dropped at the end: %2</translation>
    </message>
    <message>
        <source>Выбор источника данных на второй вход АЛУ</source>
        <translation>Choose the data source for the second ALU input</translation>
    </message>
    <message>
        <source>Выбор источника для входного переноса</source>
        <translation>Choose the source of the carry in</translation>
    </message>
    <message>
        <source>Выбор источника для признака переноса</source>
        <translation>Choose the source of the carry flag</translation>
    </message>
    <message>
        <source>Выбор младшего или старшего байта как источника для признаков N,VиZ</source>
        <translation>Choose the low or high byte as the source of flags N, V and Z</translation>
    </message>
    <message>
        <source>Выбор операции</source>
        <translation>Choose the operation</translation>
    </message>
    <message>
        <source>Выбор операции выполняемой на АЛУ</source>
        <translation>Choose the operation the ALU performs</translation>
    </message>
    <message>
        <source>Выбор типа перехода</source>
        <translation>Choose the jump type</translation>
    </message>
    <message>
        <source>Выбор условия для перехода</source>
        <translation>Choose the jump condition</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Дамп памяти</source>
        <translation>Memory dump</translation>
    </message>
    <message>
        <source>Десятичный калькулятор</source>
        <translation>Decimal calculator</translation>
    </message>
    <message>
        <source>Другое значение</source>
        <translation>Other value</translation>
    </message>
    <message>
        <source>Загружено байтов: %1</source>
        <translation>Bytes loaded: %1</translation>
    </message>
    <message>
        <source>Загружено команд: %1</source>
        <translation>Commands loaded: %1</translation>
    </message>
    <message>
        <source>Загрузить данные из файла: .hex и .ihx - Intel HEX, любой другой - двоичный</source>
        <translation>Load data from a file: .hex and .ihx - Intel HEX, any other - binary</translation>
    </message>
    <message>
        <source>Замена программы программой из файла исходного текста</source>
        <translation>Replace the program with one read from a source text file</translation>
    </message>
    <message>
        <source>Замечания к команде</source>
        <translation>Findings for the command</translation>
    </message>
    <message>
        <source>Записать данные в файл: .hex и .ihx - Intel HEX, .c и .h - массив C, любой другой - двоичный</source>
        <translation>Write data to a file: .hex and .ihx - Intel HEX, .c and .h - C array, any other - binary</translation>
    </message>
    <message>
        <source>Запись в РЗУ</source>
        <translation>Register write</translation>
    </message>
    <message>
        <source>Запись в РЗУ младшей части слова</source>
        <translation>Write the low part of the word to the registers</translation>
    </message>
    <message>
        <source>Запись в РЗУ старшей части слова</source>
        <translation>Write the high part of the word to the registers</translation>
    </message>
    <message>
        <source>Запись в регистр адреса</source>
        <translation>Write to the address register</translation>
    </message>
    <message>
        <source>Запись в регистр данных</source>
        <translation>Write to the data register</translation>
    </message>
    <message>
        <source>Запись дампа памяти с комментариями в текстовый файл</source>
        <translation>Write the memory dump with comments to a text file</translation>
    </message>
    <message>
        <source>Запись из ОЗУ</source>
        <translation>Load from RAM</translation>
    </message>
    <message>
        <source>Запись из ОЗУ в регистр КОП</source>
        <translation>Write from RAM to the opcode register</translation>
    </message>
    <message>
        <source>Запись программы исходным текстом: по строке на команду, поля по именам</source>
        <translation>Write the program as source text: a line per command, its fields by name</translation>
    </message>
    <message>
        <source>Запись листинга программы в файл PDF</source>
        <translation>Write the program's listing to a PDF file</translation>
    </message>
    <message>
        <source>Печать листинга программы: адреса, слова, выбранные поля и комментарии</source>
        <translation>Print the program's listing: the addresses, the words, the chosen fields and the comments</translation>
    </message>
    <message>
        <source>Просмотр листинга программы перед печатью</source>
        <translation>See the program's listing as it will be printed</translation>
    </message>
    <message>
        <source>Запись расшифрованных команд в файл CSV для электронных таблиц</source>
        <translation>Write the decoded commands to a CSV file for spreadsheets</translation>
    </message>
    <message>
        <source>Из канала В в РЗУ</source>
        <translation>From the registers, channel B</translation>
    </message>
    <message>
        <source>Из микрокаманды (константа)</source>
        <translation>From the microcommand (constant)</translation>
    </message>
    <message>
        <source>Изменить размер памяти</source>
        <translation>Change the memory size</translation>
    </message>
    <message>
        <source>Изменить размер программы</source>
        <translation>Change the program size</translation>
    </message>
    <message>
        <source>Инв.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Инверсия условия</source>
        <translation>Invert the condition</translation>
    </message>
    <message>
        <source>Источник по входу R (B)</source>
        <translation>Source of input R (B)</translation>
    </message>
    <message>
        <source>КО</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>КОП</source>
        <translation>OPC</translation>
    </message>
    <message>
        <source>Как пользоваться справкой</source>
        <translation>How to use help</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Комментарий вводится, когда выделена одна команда и она текущая</source>
        <translation>A comment can be typed when one command is selected and it is the current one</translation>
    </message>
    <message>
        <source>Комментарий вмещает не больше %1 знаков; лишние знаки (%2) не приняты</source>
        <translation>A comment holds at most %1 characters; the %2 beyond them were not taken</translation>
    </message>
    <message>
        <source>Конец операции с ОЗУ</source>
        <translation>End of RAM operation</translation>
    </message>
    <message>
        <source>Константа</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Константа (шестнадцатеричная)</source>
        <translation>Constant (hexadecimal)</translation>
    </message>
    <message>
        <source>Константа в десятичном виде</source>
        <translation>Constant in decimal</translation>
    </message>
    <message>
        <source>Константа в шестнадцатеричной форме</source>
        <translation>Constant in hexadecimal</translation>
    </message>
    <message>
        <source>Константа или адрес перехода</source>
        <translation>Constant or jump address</translation>
    </message>
    <message>
        <source>Копировать выделенные байты как массив C</source>
        <translation>Copy the selected bytes as a C array</translation>
    </message>
    <message>
        <source>Копировать выделенные байты как текст</source>
        <translation>Copy the selected bytes as text</translation>
    </message>
    <message>
        <source>Копировать выделенные строки</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <source>Младший</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Модификация адреса по КОП 5,6 (биты 0,1)</source>
        <translation>Modify the address by opcode 5,6 (bits 0,1)</translation>
    </message>
    <message>
        <source>Модификация адреса по СА (биты 2-5)</source>
        <translation>Modify the address by the counter register (bits 2-5)</translation>
    </message>
    <message>
        <source>Модификация адреса по префиксу (бит 7)</source>
        <translation>Modify the address by the prefix (bit 7)</translation>
    </message>
    <message>
        <source>Мульт. входного переноса :</source>
        <translation>Carry-in mux :</translation>
    </message>
    <message>
        <source>Мульт. призн. переноса :</source>
        <translation>Carry flag mux :</translation>
    </message>
    <message>
        <source>Н
У</source>
        <translation>I
C</translation>
    </message>
    <message>
        <source>НО</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>НУ</source>
        <translation>IC</translation>
    </message>
    <message>
        <source>Найти предыдущее</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Найти следующее</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Настройки не прочитаны, взяты исходные и не будут сохранены: %1 %2</source>
        <translation>Settings not read, defaults used, and they will not be kept: %1 %2</translation>
    </message>
    <message>
        <source>Начало операции с ОЗУ</source>
        <translation>Start of RAM operation</translation>
    </message>
    <message>
        <source>Номер Регистра</source>
        <translation>Register number</translation>
    </message>
    <message>
        <source>Номер команды (десятичный, 1Fh или 0x1F):</source>
        <translation>Command number (decimal, 1Fh or 0x1F):</translation>
    </message>
    <message>
        <source>ОЗУ</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Операнды АЛУ</source>
        <translation>ALU operands</translation>
    </message>
    <message>
        <source>Открывается один файл каждого вида; не открыты: %1</source>
        <translation>One file of each kind is opened; not opened: %1</translation>
    </message>
    <message>
        <source>Открыть повторно</source>
        <translation>Open again</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Открыть файл программы</source>
        <translation>Open a program file</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Перемещение команды вверх</source>
        <translation>Move the command up</translation>
    </message>
    <message>
        <source>Перемещение команды вниз</source>
        <translation>Move the command down</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Переход к команде по номеру</source>
        <translation>Go to a command by number</translation>
    </message>
    <message>
        <source>Переход по адресу</source>
        <translation>Go to an address</translation>
    </message>
    <message>
        <source>Переходить некуда: пусто</source>
        <translation>Nowhere to go: empty</translation>
    </message>
    <message>
        <source>Повторить отменённое действие</source>
        <translation>Redo the undone action</translation>
    </message>
    <message>
        <source>Позваляет помещать комментарий не в RML, а в сам MEM файл</source>
        <translation>Keeps comments in the MEM file itself instead of the RML file</translation>
    </message>
    <message>
        <source>Поиск байтов или текста</source>
        <translation>Find bytes or text</translation>
    </message>
    <message>
        <source>Поиск дошёл до конца и продолжен с начала</source>
        <translation>The search reached the end and went on from the start</translation>
    </message>
    <message>
        <source>Поиск дошёл до начала и продолжен с конца</source>
        <translation>The search reached the start and went on from the end</translation>
    </message>
    <message>
        <source>Поиск текста в комментариях и байтов в командах</source>
        <translation>Find text in comments and bytes in commands</translation>
    </message>
    <message>
        <source>Преф.</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <source>При сдвиге влево</source>
        <translation>On a left shift</translation>
    </message>
    <message>
        <source>При сдвиге вправо</source>
        <translation>On a right shift</translation>
    </message>
    <message>
        <source>Признак знака</source>
        <translation>Sign flag</translation>
    </message>
    <message>
        <source>Признак нуля</source>
        <translation>Zero flag</translation>
    </message>
    <message>
        <source>Признак переноса</source>
        <translation>Carry flag</translation>
    </message>
    <message>
        <source>Признак переполнения</source>
        <translation>Overflow flag</translation>
    </message>
    <message>
        <source>Признаки</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Признаки N,V,Z :</source>
        <translation>Flags N,V,Z :</translation>
    </message>
    <message>
        <source>Проверка программы: список ошибок и предупреждений</source>
        <translation>Check the program: list of errors and warnings</translation>
    </message>
    <message>
        <source>Просто 0</source>
        <translation>Just 0</translation>
    </message>
    <message>
        <source>Работа с файлами</source>
        <translation>Working with files</translation>
    </message>
    <message>
        <source>Разрешение данных из РЗУ на первуй вход АЛУ</source>
        <translation>Enable data from the registers onto the first ALU input</translation>
    </message>
    <message>
        <source>Разрешение на S (A)</source>
        <translation>Enable S (A)</translation>
    </message>
    <message>
        <source>Расширение Знака</source>
        <translation>Sign extension</translation>
    </message>
    <message>
        <source>Рг. КОП</source>
        <translation>Opcode</translation>
    </message>
    <message>
        <source>Редактирование</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Редактирование списка</source>
        <translation>Editing the list</translation>
    </message>
    <message>
        <source>Редактор в формате запоминающего устройства</source>
        <translation>Editor in the memory device format</translation>
    </message>
    <message>
        <source>Режимы просмотра</source>
        <translation>View modes</translation>
    </message>
    <message>
        <source>С выходных регистров ОЗУ</source>
        <translation>From the RAM output registers</translation>
    </message>
    <message>
        <source>СА</source>
        <translation>CNT</translation>
    </message>
    <message>
        <source>Сдвигатель :</source>
        <translation>Shifter :</translation>
    </message>
    <message>
        <source>Символы «%1» нельзя сохранить в комментарии: их нет в кодовой странице 1251</source>
        <translation>The characters “%1” cannot be saved in a comment: code page 1251 lacks them</translation>
    </message>
    <message>
        <source>Следующее сохранение перенесёт комментарии из файла MEM в файл RML</source>
        <translation>The next save moves the comments from the MEM file into the RML file</translation>
    </message>
    <message>
        <source>Следующее сохранение перенесёт комментарии из файла RML в сам файл MEM</source>
        <translation>The next save moves the comments from the RML file into the MEM file itself</translation>
    </message>
    <message>
        <source>Содержание справки</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>Создать новый файл</source>
        <translation>Create a new file</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как ...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Список команд</source>
        <translation>Command list</translation>
    </message>
    <message>
        <source>Список команд с комментариями</source>
        <translation>List of commands with comments</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка по теме</source>
        <translation>Help on a topic</translation>
    </message>
    <message>
        <source>Старший</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Т1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>Т3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Тг2=F0(0)</source>
        <translation>T2=F0(0)</translation>
    </message>
    <message>
        <source>Текст комментария</source>
        <translation>Comment text</translation>
    </message>
    <message>
        <source>Текст комментария или байты команды (?? — любой байт):</source>
        <translation>Comment text or command bytes (?? = any byte):</translation>
    </message>
    <message>
        <source>Триггер выбора старшей или младшей части с ОЗУ</source>
        <translation>Trigger choosing the high or low part from RAM</translation>
    </message>
    <message>
        <source>Триггер перехода по префиксу</source>
        <translation>Prefix jump trigger</translation>
    </message>
    <message>
        <source>Триггеры</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Триггеры состояния</source>
        <translation>State triggers</translation>
    </message>
    <message>
        <source>Увеличение счетчика</source>
        <translation>Count up</translation>
    </message>
    <message>
        <source>Удаление выделенной команды</source>
        <translation>Delete the selected command</translation>
    </message>
    <message>
        <source>Уменьшение счетчика</source>
        <translation>Count down</translation>
    </message>
    <message>
        <source>Управление внутренним РЗУ</source>
        <translation>Control of the internal registers</translation>
    </message>
    <message>
        <source>Управление входами на АЛУ</source>
        <translation>Control of the ALU inputs</translation>
    </message>
    <message>
        <source>Управление записью в РЗУ</source>
        <translation>Control of register writes</translation>
    </message>
    <message>
        <source>Управление признаками</source>
        <translation>Control of the flags</translation>
    </message>
    <message>
        <source>Управление работой АЛУ</source>
        <translation>Control of the ALU</translation>
    </message>
    <message>
        <source>Управление работой ОЗУ</source>
        <translation>Control of the RAM</translation>
    </message>
    <message>
        <source>Управление сдвигателями на выходе АЛУ</source>
        <translation>Control of the shifters at the ALU output</translation>
    </message>
    <message>
        <source>«%1» не вставлено: команда пишется шестнадцатеричными цифрами</source>
        <translation>"%1" was not pasted: a command is written in hexadecimal digits</translation>
    </message>
    <message>
        <source>В команде заданы и запись, и хранение: режим счетчика не выбран</source>
        <translation>The command sets both load and hold: no counter mode is chosen</translation>
    </message>
    <message>
        <source>Управление счетчиком CT5.2 (регистр СА/РОН)</source>
        <translation>Control of counter CT5.2 (counter register)</translation>
    </message>
    <message>
        <source>Управление типом переходов</source>
        <translation>Control of the jump type</translation>
    </message>
    <message>
        <source>Установка Тг2 в соответствии с адресом в ОЗУ</source>
        <translation>Set T2 according to the RAM address</translation>
    </message>
    <message>
        <source>Установка начальных условий (изменяет 4 бит адреса в РЗУ)</source>
        <translation>Set initial conditions (changes bit 4 of the register address)</translation>
    </message>
    <message>
        <source>Установка старшей части в 00 или FF в зависимости от знака младшей</source>
        <translation>Set the high part to 00 or FF by the sign of the low part</translation>
    </message>
    <message>
        <source>Файл %1 изменён на диске и прочитан заново</source>
        <translation>File %1 changed on disk and was read again</translation>
    </message>
    <message>
        <source>Файл %1 изменён на диске, но не прочитан: %2</source>
        <translation>File %1 changed on disk but was not read: %2</translation>
    </message>
    <message>
        <source>Файл %1 удалён с диска; «Сохранить» запишет его снова</source>
        <translation>File %1 was deleted from disk; “Save” will write it again</translation>
    </message>
    <message>
        <source>Функция АЛУ :</source>
        <translation>ALU function :</translation>
    </message>
    <message>
        <source>Хранение записанного значения</source>
        <translation>Hold the loaded value</translation>
    </message>
    <message>
        <source>Цвет комментария</source>
        <translation>Comment colour</translation>
    </message>
    <message>
        <source>Цвет текста комментария</source>
        <translation>Comment text colour</translation>
    </message>
    <message>
        <source>Шестнадцатеричное представление команды</source>
        <translation>The command in hexadecimal</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске Korvel</source>
        <translation>The interface language changes at the next start of Korvel</translation>
    </message>
    <message>
        <source>CT5.2 (СА)</source>
        <comment>group</comment>
        <translation>CT5.2 (CNT)</translation>
    </message>
    <message>
        <source>АЛУ</source>
        <comment>group</comment>
        <translation>ALU</translation>
    </message>
    <message>
        <source>Запись в РЗУ</source>
        <comment>group</comment>
        <translation>Register write</translation>
    </message>
    <message>
        <source>Константа</source>
        <comment>group</comment>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Номер Регистра</source>
        <comment>group</comment>
        <translation>Register number</translation>
    </message>
    <message>
        <source>ОЗУ</source>
        <comment>group</comment>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Операнды АЛУ</source>
        <comment>group</comment>
        <translation>ALU operands</translation>
    </message>
    <message>
        <source>Переход</source>
        <comment>group</comment>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Признаки</source>
        <comment>group</comment>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Триггеры</source>
        <comment>group</comment>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Ничего</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Сдвиг влево</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>Сдвиг вправо</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Обмен байтами</source>
        <translation>Swap bytes</translation>
    </message>
    <message>
        <source>Из Рг-пр.</source>
        <translation>From flags reg.</translation>
    </message>
    <message>
        <source>Из Рг-пр. с инв.</source>
        <translation>From flags reg., inverted</translation>
    </message>
    <message>
        <source>Вых. сдвиг. q0</source>
        <translation>Shifter out q0</translation>
    </message>
    <message>
        <source>С из Рг признаков</source>
        <translation>C from flags register</translation>
    </message>
    <message>
        <source>Знак слова (Nn)</source>
        <translation>Word sign (Nn)</translation>
    </message>
    <message>
        <source>Вых. перенос АЛУ (Cn)</source>
        <translation>ALU carry out (Cn)</translation>
    </message>
    <message>
        <source>Инв. N из  Рг-пр.</source>
        <translation>Inv. N from  flags reg.</translation>
    </message>
    <message>
        <source>Вых. сдвиг. qn</source>
        <translation>Shifter out qn</translation>
    </message>
    <message>
        <source>С из Рг-пр.</source>
        <translation>C from flags reg.</translation>
    </message>
    <message>
        <source>Инв. N из Рг-пр.</source>
        <translation>Inv. N from flags reg.</translation>
    </message>
    <message>
        <source>С8</source>
        <translation>C8</translation>
    </message>
    <message>
        <source>С16</source>
        <translation>C16</translation>
    </message>
    <message>
        <source>Выталк. вправо</source>
        <translation>Shifted out right</translation>
    </message>
    <message>
        <source>Выталк. влево</source>
        <translation>Shifted out left</translation>
    </message>
    <message>
        <source>Из младшего байта</source>
        <translation>From the low byte</translation>
    </message>
    <message>
        <source>Из старшего байта</source>
        <translation>From the high byte</translation>
    </message>
    <message>
        <source>Чтение слова (чет.)</source>
        <translation>Read word (even)</translation>
    </message>
    <message>
        <source>Хранение</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Запись слова (чет.)</source>
        <translation>Write word (even)</translation>
    </message>
    <message>
        <source>Запись байта</source>
        <translation>Write byte</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Безусл. по адресу из РгМK</source>
        <translation>Jump to the address in MCR</translation>
    </message>
    <message>
        <source>Безусл. по адресу из ПНА КОП</source>
        <translation>Jump to the opcode's start address</translation>
    </message>
    <message>
        <source>Безусл. к подпрограмме по адресу из РгМК</source>
        <translation>Call the subroutine at the address in MCR</translation>
    </message>
    <message>
        <source>Безусл. возврат из подпрограммы</source>
        <translation>Return from the subroutine</translation>
    </message>
    <message>
        <source>Адрес  из Рг(Сч)АМК затолкнуть в стек и продолжить</source>
        <translation>Push the address from MPC onto the stack and continue</translation>
    </message>
    <message>
        <source>Загрузить Сч/РгА словом из РгМК и продолжить</source>
        <translation>Load CNT/AR with the word from MCR and continue</translation>
    </message>
    <message>
        <source>Продолжить с выталкиванием адреса из стека</source>
        <translation>Continue, popping the address off the stack</translation>
    </message>
    <message>
        <source>Усл. по адресу из  РгМК: 0-по адресу из РгМК,1-продолжить</source>
        <translation>Cond. jump: 0 - to the address in MCR, 1 - continue</translation>
    </message>
    <message>
        <source>Усл. к подпрог.: 0-к подпрог. по адресу из РгМК,1-продолжить</source>
        <translation>Cond. call: 0 - the subroutine at the address in MCR, 1 - continue</translation>
    </message>
    <message>
        <source>Усл. выход из подпрог.: 0-по адресу из стека с выталк., 1-продолжить с сохранением стека</source>
        <translation>Cond. return: 0 - to the address on the stack, popping it, 1 - continue keeping the stack</translation>
    </message>
    <message>
        <source>Усл. по адресу  из стека: 0-по адресу  из стека без выталк., 1-продолжить с выталк. из стека</source>
        <translation>Cond. jump by the stack: 0 - to the address on the stack without popping, 1 - continue, popping the stack</translation>
    </message>
    <message>
        <source>Повторить цикл: если Сч/РгА&lt;&gt;0, то по адресу из стека  (без выталк.) и уменьш. Сч/РгА, &lt;&gt;-вытолк. из стека и продолжить</source>
        <translation>Repeat loop: if CNT/AR&lt;&gt;0, to the address on the stack (no pop) and decrement CNT/AR, else pop the stack and continue</translation>
    </message>
    <message>
        <source>Повторить адрес из РгМК:  если Сч/РгА не равен 0, то по адресу из РгМК и уменьш. Сч/РгА, &lt;&gt; - продолжить</source>
        <translation>Repeat at the MCR address: if CNT/AR is not 0, to the address in MCR and decrement CNT/AR, else continue</translation>
    </message>
    <message>
        <source>Условный переход:0-по адресу из Сч/РгА, 1-по адресу из РгМК</source>
        <translation>Cond. jump: 0 - to the address in CNT/AR, 1 - to the address in MCR</translation>
    </message>
    <message>
        <source>Условный к подпрог.: 0-по адресу из Сч/РгА,1-по адресу из РгМК</source>
        <translation>Cond. call: 0 - to the address in CNT/AR, 1 - to the address in MCR</translation>
    </message>
    <message>
        <source>C (перенос)</source>
        <translation>C (carry)</translation>
    </message>
    <message>
        <source>V (переполнение)</source>
        <translation>V (overflow)</translation>
    </message>
    <message>
        <source>Z (нуль)</source>
        <translation>Z (zero)</translation>
    </message>
    <message>
        <source>N (знак)</source>
        <translation>N (sign)</translation>
    </message>
    <message>
        <source>Тг2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Тг3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Тг4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>РЗУ</source>
        <translation>REG</translation>
    </message>
    <message>
        <source>МК</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>РОН</source>
        <translation>CNT</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>JumpType %1</source>
        <translation>jump type %1</translation>
    </message>
    <message>
        <source>%1: %2 jumps to the address in Constant, %3, past the last entry (%4)</source>
        <translation>%1: %2 jumps to the address in the constant, %3, past the last entry (%4)</translation>
    </message>
    <message>
        <source>%1: CounterLoad and CounterHold are both set, which gives the counter no mode; the panel shows none and keeps them until a mode is chosen</source>
        <translation>%1: the counter's Load and Hold are both set, which gives it no mode; the panel shows none and keeps them until a mode is chosen</translation>
    </message>
    <message>
        <source>%1: Constant %2 is both the ALU operand (RSource 3) and the address of %3</source>
        <translation>%1: constant %2 is both the ALU operand (input R from MC) and the address of %3</translation>
    </message>
    <message>
        <source>byte %1 bit %2 (Trig%3 high bit without its low bit)</source>
        <translation>byte %1 bit %2 (high bit of T%3 without its low bit)</translation>
    </message>
    <message>
        <source>Граф переходов программы: её блоки и куда из каждого можно перейти</source>
        <translation>The program's flow: its blocks and where each can go</translation>
    </message>
    <message>
        <source>Запись графа переходов программы в файл SVG или PNG</source>
        <translation>Write the program's flow to an SVG or PNG file</translation>
    </message>
</context>
</TS>
