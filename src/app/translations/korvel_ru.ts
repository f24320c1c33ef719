<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Korvel</name>
    <message>
        <source> (%1 more, F7 lists them)</source>
        <translation> (ещё %1, список — F7)</translation>
    </message>
    <message>
        <source> The old file "%1" could not be put back; it is kept as "%2".</source>
        <translation> Прежний файл "%1" не удалось вернуть на место; он сохранён как "%2".</translation>
    </message>
    <message>
        <source>"%1" cannot stand between the bytes of a command word.</source>
        <translation>"%1" не может стоять между байтами командного слова.</translation>
    </message>
    <message>
        <source>"%1" is no bit of the word: give byte.bit, such as 6.7</source>
        <translation>"%1" — не бит слова: укажите байт.бит, например 6.7</translation>
    </message>
    <message>
        <source>"%1" is no value of %2: give 0 to %3 or a label</source>
        <translation>"%1" — не значение поля %2: укажите число от 0 до %3 или метку</translation>
    </message>
    <message>
        <source>"%1" is no value of %2: give one of its texts, an alias or 0 to %3</source>
        <translation>"%1" — не значение поля %2: укажите один из его текстов, псевдоним или число от 0 до %3</translation>
    </message>
    <message>
        <source>"%1" names a field or a keyword and can not name a preset</source>
        <translation>"%1" — имя поля или ключевое слово, им нельзя назвать набор</translation>
    </message>
    <message>
        <source>%1 has an odd number of digits.</source>
        <translation>В %1 нечётное число цифр.</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 указано дважды</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal byte.</source>
        <translation>%1 — не шестнадцатеричный байт.</translation>
    </message>
    <message>
        <source>%1 is wider than a byte.</source>
        <translation>%1 шире байта.</translation>
    </message>
    <message>
        <source>%1, the last: %2 continues on one branch to address %3, where there is no entry</source>
        <translation>%1, последняя: %2 на одной из ветвей продолжает по адресу %3, где нет команды</translation>
    </message>
    <message>
        <source>%1, the last: %2 continues to address %3, where there is no entry</source>
        <translation>%1, последняя: %2 продолжает по адресу %3, где нет команды</translation>
    </message>
    <message>
        <source>%1: %2 jumps to the address in Constant, %3, past the last entry (%4)</source>
        <translation>%1: %2 ведёт по адресу из константы, %3, за последнюю команду (%4)</translation>
    </message>
    <message>
        <source>%1: Constant %2 is both the ALU operand (RSource 3) and the address of %3</source>
        <translation>%1: константа %2 — одновременно операнд АЛУ (RSource 3) и адрес для перехода (%3)</translation>
    </message>
    <message>
        <source>%1: CounterLoad and CounterHold are both set, which gives the counter no mode; the panel shows none and keeps them until a mode is chosen</source>
        <translation>%1: установлены и CounterLoad, и CounterHold, так что у счётчика нет режима; панель не показывает никакого и сохраняет их, пока режим не выбран</translation>
    </message>
    <message>
        <source>%1: errors %2, warnings %3</source>
        <translation>%1: ошибок %2, предупреждений %3</translation>
    </message>
    <message>
        <source>%1: no path from entry 0 reaches it</source>
        <translation>%1: ни один путь от команды 0 к ней не ведёт</translation>
    </message>
    <message>
        <source>%1: the next panel edit clears %2</source>
        <translation>%1: следующая правка в панели сбросит %2</translation>
    </message>
    <message>
        <source>%1:%2: error: %3</source>
        <translation>%1:%2: ошибка: %3</translation>
    </message>
    <message>
        <source>%1:%2: warning: %3</source>
        <translation>%1:%2: предупреждение: %3</translation>
    </message>
    <message>
        <source>%1:%2:%3: error: %4</source>
        <translation>%1:%2:%3: ошибка: %4</translation>
    </message>
    <message>
        <source>%1:%2:%3: warning: %4</source>
        <translation>%1:%2:%3: предупреждение: %4</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>&amp;Full list</source>
        <translation>&amp;Полный список</translation>
    </message>
    <message>
        <source>&amp;Go to...</source>
        <translation>П&amp;ерейти...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Load last data on startup</source>
        <translation>&amp;Загружать последний файл данных при запуске</translation>
    </message>
    <message>
        <source>&amp;Load last prog on startup</source>
        <translation>&amp;Загружать последнюю программу при запуске</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Открыть &amp;повторно</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Поиск в справке...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>... and %1 more line.</source>
        <translation>... и ещё %1 строка.</translation>
    </message>
    <message>
        <source>... and %1 more lines.</source>
        <translation>... и ещё строк: %1.</translation>
    </message>
    <message>
        <source>.define needs a name for the preset: a letter or "_", then letters, digits or "_"</source>
        <translation>.define нужно имя набора: буква или "_", затем буквы, цифры или "_"</translation>
    </message>
    <message>
        <source>.size is given twice; first on line %1</source>
        <translation>.size указана дважды; впервые в строке %1</translation>
    </message>
    <message>
        <source>.size needs a number of commands from 0 to %1</source>
        <translation>.size нужно число команд от 0 до %1</translation>
    </message>
    <message>
        <source>A C array can be exported, not imported.</source>
        <translation>Массив C можно экспортировать, но не импортировать.</translation>
    </message>
    <message>
        <source>A tab or a blank must part the tenth byte from the comment.</source>
        <translation>Десятый байт должен отделяться от комментария табуляцией или пробелом.</translation>
    </message>
    <message>
        <source>ALU function: byte 2, bits 0-2</source>
        <translation>Функция АЛУ: байт 2, биты 0-2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>О программе Korvel</translation>
    </message>
    <message>
        <source>Address modified by the counter: byte 8, bit 5</source>
        <translation>Модификация адреса по СА: байт 8, бит 5</translation>
    </message>
    <message>
        <source>Address modified by the opcode: byte 8, bit 4</source>
        <translation>Модификация адреса по КОП: байт 8, бит 4</translation>
    </message>
    <message>
        <source>Address modified by the prefix: byte 8, bit 6</source>
        <translation>Модификация адреса по префиксу: байт 8, бит 6</translation>
    </message>
    <message>
        <source>Address of the command in the program</source>
        <translation>Адрес команды в программе</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>An empty line stands between command words.</source>
        <translation>Между командными словами стоит пустая строка.</translation>
    </message>
    <message>
        <source>An image without bytes makes no C array.</source>
        <translation>Из образа без байтов массив C не получится.</translation>
    </message>
    <message>
        <source>As in the original</source>
        <translation>Как в оригинале</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>help window</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Binary files (*.bin);;Intel HEX files (*.hex *.ihx);;Any files (*.*)</source>
        <translation>Двоичные файлы (*.bin);;Файлы Intel HEX (*.hex *.ihx);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Binary files (*.bin);;Intel HEX files (*.hex *.ihx);;C files (*.c *.h);;Any files (*.*)</source>
        <translation>Двоичные файлы (*.bin);;Файлы Intel HEX (*.hex *.ihx);;Файлы C (*.c *.h);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Any files (*.*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Can not import "%1".</source>
        <translation>Не удаётся импортировать "%1".</translation>
    </message>
    <message>
        <source>Can not open "%1".</source>
        <translation>Не удаётся открыть "%1".</translation>
    </message>
    <message>
        <source>Can not save "%1".</source>
        <translation>Не удаётся сохранить "%1".</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Не удаётся создать файл %1.</translation>
    </message>
    <message>
        <source>Carry flag multiplexer: byte 3, bits 4-6</source>
        <translation>Мультиплексор признака переноса: байт 3, биты 4-6</translation>
    </message>
    <message>
        <source>Carry-in multiplexer: byte 2, bits 6-7</source>
        <translation>Мультиплексор входного переноса: байт 2, биты 6-7</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Change byte</source>
        <translation>изменение байта</translation>
    </message>
    <message>
        <source>Change colour</source>
        <translation>изменение цвета</translation>
    </message>
    <message>
        <source>Change command</source>
        <translation>изменение команды</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Channel A address from the word, not from the register: byte 1, bit 0</source>
        <translation>Адрес канала A из микрокоманды, а не из регистра: байт 1, бит 0</translation>
    </message>
    <message>
        <source>Channel B address from the word, not from the register: byte 1, bit 1</source>
        <translation>Адрес канала B из микрокоманды, а не из регистра: байт 1, бит 1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Проверка программы</translation>
    </message>
    <message>
        <source>Check program: errors %1, warnings %2</source>
        <translation>Проверка программы: ошибок %1, предупреждений %2</translation>
    </message>
    <message>
        <source>Check program: errors 0, warnings 0</source>
        <translation>Проверка программы: ошибок 0, предупреждений 0</translation>
    </message>
    <message>
        <source>Constant names the label "%1", but JumpType %2 takes no address from the constant</source>
        <translation>Constant называет метку "%1", но тип перехода %2 не берёт адрес из константы</translation>
    </message>
    <message>
        <source>Constant, or jump address: byte 9</source>
        <translation>Константа или адрес перехода: байт 9</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>help window</comment>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy as C array</source>
        <translation>Копировать как массив C</translation>
    </message>
    <message>
        <source>Copyright © Vantor Inc.</source>
        <translation>Авторские права © Vantor Inc.</translation>
    </message>
    <message>
        <source>Counter counts (does not hold): byte 7, bit 6 (0 counts)</source>
        <translation>Счётчик считает (не хранит): байт 7, бит 6 (0 — счёт)</translation>
    </message>
    <message>
        <source>Counter direction: byte 7, bit 7</source>
        <translation>Направление счёта: байт 7, бит 7</translation>
    </message>
    <message>
        <source>Custom [%1]</source>
        <translation>Другое [%1]</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Другое...</translation>
    </message>
    <message>
        <source>Custom editor</source>
        <translation>Редактор дампа</translation>
    </message>
    <message>
        <source>Custom editor[*]</source>
        <translation>Редактор дампа[*]</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>End of the RAM operation: byte 7, bit 3 (0 ends)</source>
        <translation>Конец операции с ОЗУ: байт 7, бит 3 (0 — конец)</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Can not print the program.</source>
        <translation>Не удаётся напечатать программу.</translation>
    </message>
    <message>
        <source>Columns besides the address, the command word and the comment:</source>
        <translation>Столбцы помимо адреса, микрокоманды и комментария:</translation>
    </message>
    <message>
        <source>Command word</source>
        <translation>Микрокоманда</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт PDF</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Экспорт PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;Any files (*.*)</source>
        <translation>Файлы PDF (*.pdf);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Предварительный просмотр...</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Usual columns</source>
        <translation>Обычные столбцы</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Export source</source>
        <translation>Экспорт исходного текста</translation>
    </message>
    <message>
        <source>Export source...</source>
        <translation>Экспорт исходного текста...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Найти &amp;ранее</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>help window</comment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Full list</source>
        <translation>Полный список</translation>
    </message>
    <message>
        <source>Full view</source>
        <translation>Полный список</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Шестнадцатеричные байты</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>импорт</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Импорт отменён</translation>
    </message>
    <message>
        <source>Import data</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>Import source</source>
        <translation>Импорт исходного текста</translation>
    </message>
    <message>
        <source>Import source...</source>
        <translation>Импорт исходного текста...</translation>
    </message>
    <message>
        <source>Imported from %1, with warnings:</source>
        <translation>Импортировано из %1, с предупреждениями:</translation>
    </message>
    <message>
        <source>Initial conditions: byte 3, bit 3</source>
        <translation>Начальные условия: байт 3, бит 3</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>вставку</translation>
    </message>
    <message>
        <source>Invert the jump condition: byte 5, bit 7</source>
        <translation>Инверсия условия перехода: байт 5, бит 7</translation>
    </message>
    <message>
        <source>It is the same file as the input "%1", which it would replace.</source>
        <translation>Это тот же файл, что и исходный "%1", и он был бы заменён.</translation>
    </message>
    <message>
        <source>Jump condition: byte 5, bits 4-6</source>
        <translation>Условие перехода: байт 5, биты 4-6</translation>
    </message>
    <message>
        <source>Jump type: byte 8, bits 0-3</source>
        <translation>Тип перехода: байт 8, биты 0-3</translation>
    </message>
    <message>
        <source>JumpType %1</source>
        <translation>тип перехода %1</translation>
    </message>
    <message>
        <source>Korvel Help</source>
        <translation>Справка Korvel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Load last data on startup</source>
        <translation>Загружать последний файл данных при запуске</translation>
    </message>
    <message>
        <source>Load last prog on startup</source>
        <translation>Загружать последнюю программу при запуске</translation>
    </message>
    <message>
        <source>Load the counter from RAM: byte 6, bit 5</source>
        <translation>Запись счётчика из ОЗУ: байт 6, бит 5</translation>
    </message>
    <message>
        <source>Memory dump editor for the Tessar
teaching processor, with a friendly
user interface</source>
        <translation>Редактор дампа памяти для учебного
процессора Tessar с удобным
интерфейсом пользователя</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>перемещение</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New RML style</source>
        <translation>Новый стиль RML</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 lines of the clipboard text cannot be read as %2.</source>
        <translation>Ничего не вставлено: строки текста в буфере обмена (%1) не читаются как %2.</translation>
    </message>
    <message>
        <source>Nothing was pasted: a line of the clipboard text cannot be read as %1.</source>
        <translation>Ничего не вставлено: строка текста в буфере обмена не читается как %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Открыть данные</translation>
    </message>
    <message>
        <source>Open it in the custom editor (%1, Ctrl+E).</source>
        <translation>Откройте его в редакторе дампа (%1, Ctrl+E).</translation>
    </message>
    <message>
        <source>Open it in the main window (%1).</source>
        <translation>Откройте его в главном окне (%1).</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Открыть программу</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Permission denied: the file may not be read.</source>
        <translation>Нет прав: файл нельзя читать.</translation>
    </message>
    <message>
        <source>Permission denied: the file may not be written.</source>
        <translation>Нет прав: файл нельзя записывать.</translation>
    </message>
    <message>
        <source>RAM operation: byte 7, bits 0-1</source>
        <translation>Операция с ОЗУ: байт 7, биты 0-1</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Register address, channel A: byte 0, bits 4-7</source>
        <translation>Адрес в РЗУ по каналу A: байт 0, биты 4-7</translation>
    </message>
    <message>
        <source>Register address, channel B: byte 0, bits 0-3</source>
        <translation>Адрес в РЗУ по каналу B: байт 0, биты 0-3</translation>
    </message>
    <message>
        <source>Registers allowed onto ALU input S (channel A): byte 1, bit 4</source>
        <translation>Разрешение данных из РЗУ на вход S АЛУ (канал A): байт 1, бит 4</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Открыть повторно</translation>
    </message>
    <message>
        <source>Row width</source>
        <translation>изменение ширины строки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Сохранить данные</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Сохранить программу</translation>
    </message>
    <message>
        <source>Search for Help On</source>
        <translation>Поиск в справке</translation>
    </message>
    <message>
        <source>Set memory size</source>
        <translation>Размер памяти</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Shift-in multiplexer: byte 3, bits 0-2</source>
        <translation>Мультиплексор вдвигаемого бита: байт 3, биты 0-2</translation>
    </message>
    <message>
        <source>Shifter at the ALU output: byte 2, bits 4-5</source>
        <translation>Сдвигатель на выходе АЛУ: байт 2, биты 4-5</translation>
    </message>
    <message>
        <source>Sign extension of the low half into the high half: byte 1, bit 7</source>
        <translation>Расширение знака младшей части на старшую: байт 1, бит 7</translation>
    </message>
    <message>
        <source>Source of ALU input R (channel B): byte 1, bits 5-6</source>
        <translation>Источник по входу R АЛУ (канал B): байт 1, биты 5-6</translation>
    </message>
    <message>
        <source>Source of the N, V, Z flags: byte 3, bit 7</source>
        <translation>Источник признаков N, V, Z: байт 3, бит 7</translation>
    </message>
    <message>
        <source>Source text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Source text (*.kms);;Any files (*.*)</source>
        <translation>Исходный текст (*.kms);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Start of the RAM operation: byte 7, bit 2</source>
        <translation>Начало операции с ОЗУ: байт 7, бит 2</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх других окон</translation>
    </message>
    <message>
        <source>Stream write error.</source>
        <translation>Ошибка записи в поток.</translation>
    </message>
    <message>
        <source>Tessar MEM files (*.mem);;Any files (*.*)</source>
        <translation>Файлы MEM Tessar (*.mem);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text files (*.txt);;Any files (*.*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Text, code page 1251</source>
        <translation>Текст, кодовая страница 1251</translation>
    </message>
    <message>
        <source>Text, code page 866</source>
        <translation>Текст, кодовая страница 866</translation>
    </message>
    <message>
        <source>The clipboard holds %1 %2; from %3 %4 on, the %5 has room for %6.
Grow the %5 to %7 %2?

No pastes the %2 that fit; Cancel pastes nothing.</source>
        <translation>В буфере обмена %2: %1; размер %5 позволяет вставить с %3 %4 только %6.
Увеличить размер %5 до %7?

«Нет» вставит столько %2, сколько поместится; «Отмена» не вставит ничего.</translation>
    </message>
    <message>
        <source>The comment file (.RML) beside it cannot be read.</source>
        <translation>Файл комментариев (.RML) рядом с ним не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk. Overwrite it?</source>
        <translation>Файл %1 изменён на диске. Записать поверх него?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk. Yes reads it again and your changes are lost; No keeps your changes, and %2 asks before writing over the file.</source>
        <translation>Файл %1 изменён на диске. «Да» прочитает его заново, и ваши изменения пропадут; «Нет» оставит ваши изменения, а «%2» спросит, прежде чем записывать поверх файла.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файла нет.</translation>
    </message>
    <message>
        <source>The file ends inside its contents: it is shorter than its header says.</source>
        <translation>Файл обрывается внутри содержимого: он короче, чем сказано в заголовке.</translation>
    </message>
    <message>
        <source>The file holds more than 65,535 bytes, the most a data image holds.</source>
        <translation>В файле больше 65 535 байтов, а образ данных вмещает не больше.</translation>
    </message>
    <message>
        <source>The file holds no Intel HEX records.</source>
        <translation>В файле нет записей Intel HEX.</translation>
    </message>
    <message>
        <source>The file is a data image, not a program.</source>
        <translation>Файл — образ данных, а не программа.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Это устройство, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is a memory image of an unknown kind, neither a program nor a data image.</source>
        <translation>Файл — образ памяти неизвестного вида: ни программа, ни образ данных.</translation>
    </message>
    <message>
        <source>The file is a named pipe that nothing reads.</source>
        <translation>Это именованный канал, из которого никто не читает.</translation>
    </message>
    <message>
        <source>The file is a named pipe, not a regular file.</source>
        <translation>Это именованный канал, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is a program, not a data image.</source>
        <translation>Файл — программа, а не образ данных.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>Это сокет, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file has a syntax error.</source>
        <translation>В файле синтаксическая ошибка.</translation>
    </message>
    <message>
        <source>The file is larger than any settings are.</source>
        <translation>Файл больше, чем бывает файл настроек.</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MiB a source may hold.</source>
        <translation>Файл больше %1 МиБ, которые может занимать исходный текст.</translation>
    </message>
    <message>
        <source>The file is not a memory image: it does not start with the memory image signature.</source>
        <translation>Файл — не образ памяти: он не начинается с подписи образа памяти.</translation>
    </message>
    <message>
        <source>The file is not a memory image: it is shorter than a memory image header.</source>
        <translation>Файл — не образ памяти: он короче заголовка образа памяти.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is read-only: its owner may not write it.</source>
        <translation>Файл только для чтения: даже владельцу нельзя в него писать.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Такой папки нет.</translation>
    </message>
    <message>
        <source>The line holds %1 byte; a command word has 10.</source>
        <translation>В строке %1 байт, а в командном слове их 10.</translation>
    </message>
    <message>
        <source>The line holds %1 bytes; a command word has 10.</source>
        <translation>В строке байтов: %1, а в командном слове их 10.</translation>
    </message>
    <message>
        <source>The line holds more than 10 bytes before its comment.</source>
        <translation>В строке до комментария больше 10 байтов.</translation>
    </message>
    <message>
        <source>The program file has the comment file's name, and the comments would replace it.</source>
        <translation>У файла программы имя файла комментариев, и комментарии заменили бы его.</translation>
    </message>
    <message>
        <source>The text could not be read.</source>
        <translation>Текст не удалось прочитать.</translation>
    </message>
    <message>
        <source>Trigger 1: byte 4, bits 0 and 4</source>
        <translation>Триггер 1: байт 4, биты 0 и 4</translation>
    </message>
    <message>
        <source>Trigger 2 set from the RAM address: byte 7, bit 4</source>
        <translation>Установка Тг2 по адресу в ОЗУ: байт 7, бит 4</translation>
    </message>
    <message>
        <source>Trigger 2: byte 4, bits 1 and 5</source>
        <translation>Триггер 2: байт 4, биты 1 и 5</translation>
    </message>
    <message>
        <source>Trigger 3: byte 4, bits 2 and 6</source>
        <translation>Триггер 3: байт 4, биты 2 и 6</translation>
    </message>
    <message>
        <source>Trigger 4: byte 4, bits 3 and 7</source>
        <translation>Триггер 4: байт 4, биты 3 и 7</translation>
    </message>
    <message>
        <source>Two of the files to write are one and the same file.</source>
        <translation>Два записываемых файла — один и тот же файл.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Value must be between %1 and %2.</source>
        <translation>Значение должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Write flag C: byte 5, bit 0</source>
        <translation>Запись признака C: байт 5, бит 0</translation>
    </message>
    <message>
        <source>Write flag N: byte 5, bit 3</source>
        <translation>Запись признака N: байт 5, бит 3</translation>
    </message>
    <message>
        <source>Write flag V: byte 5, bit 1</source>
        <translation>Запись признака V: байт 5, бит 1</translation>
    </message>
    <message>
        <source>Write flag Z: byte 5, bit 2</source>
        <translation>Запись признака Z: байт 5, бит 2</translation>
    </message>
    <message>
        <source>Write the RAM address register: byte 6, bit 0</source>
        <translation>Запись в регистр адреса ОЗУ: байт 6, бит 0</translation>
    </message>
    <message>
        <source>Write the RAM data register: byte 6, bit 1</source>
        <translation>Запись в регистр данных ОЗУ: байт 6, бит 1</translation>
    </message>
    <message>
        <source>Write the high half into the registers: byte 1, bit 3 (0 writes)</source>
        <translation>Запись в РЗУ старшей части: байт 1, бит 3 (0 — запись)</translation>
    </message>
    <message>
        <source>Write the low half into the registers: byte 1, bit 2 (0 writes)</source>
        <translation>Запись в РЗУ младшей части: байт 1, бит 2 (0 — запись)</translation>
    </message>
    <message>
        <source>Write the opcode register from RAM: byte 6, bit 4</source>
        <translation>Запись из ОЗУ в регистр КОП: байт 6, бит 4</translation>
    </message>
    <message>
        <source>a backslash in a comment starts "\\" or "\x" and two hexadecimal digits</source>
        <translation>обратная косая черта в комментарии начинает "\\" или "\x" и две шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>a blank must follow a value</source>
        <translation>после значения должен стоять пробел</translation>
    </message>
    <message>
        <source>a comment can not hold CR, LF or NUL</source>
        <translation>в комментарии не может быть CR, LF или NUL</translation>
    </message>
    <message>
        <source>a comment needs a command before it: write %1 for the empty command word</source>
        <translation>перед комментарием нужна команда: напишите %1 для пустого командного слова</translation>
    </message>
    <message>
        <source>a line must be at most 1,024 characters long.</source>
        <translation>строка может быть не длиннее 1024 символов.</translation>
    </message>
    <message>
        <source>a preset holds no comment</source>
        <translation>у набора не бывает комментария</translation>
    </message>
    <message>
        <source>a program file holds at most %1 commands</source>
        <translation>файл программы вмещает не больше %1 команд</translation>
    </message>
    <message>
        <source>a record may hold only hexadecimal digits after its ':'.</source>
        <translation>после ':' в записи могут стоять только шестнадцатеричные цифры.</translation>
    </message>
    <message>
        <source>a record must have an even number of hexadecimal digits.</source>
        <translation>в записи должно быть чётное число шестнадцатеричных цифр.</translation>
    </message>
    <message>
        <source>a record must hold at least its length, address, type and checksum.</source>
        <translation>в записи должны быть хотя бы длина, адрес, тип и контрольная сумма.</translation>
    </message>
    <message>
        <source>a record must start with ':'.</source>
        <translation>запись должна начинаться с ':'.</translation>
    </message>
    <message>
        <source>a record's data must lie within the 65,535 bytes of a data image.</source>
        <translation>данные записи должны лежать в пределах 65 535 байтов образа данных.</translation>
    </message>
    <message>
        <source>a record's type must be 00 to 05, not %1.</source>
        <translation>тип записи должен быть от 00 до 05, а не %1.</translation>
    </message>
    <message>
        <source>an address record must hold two data bytes.</source>
        <translation>в записи адреса должно быть два байта данных.</translation>
    </message>
    <message>
        <source>an address record must keep the data within the 65,535 bytes of a data image; this one moves them to address %1.</source>
        <translation>запись адреса должна оставлять данные в пределах 65 535 байтов образа данных; эта переносит их на адрес %1.</translation>
    </message>
    <message>
        <source>an end-of-file record must hold no data.</source>
        <translation>в записи конца файла не должно быть данных.</translation>
    </message>
    <message>
        <source>bit %1.%2 belongs to a field of this command; set the field instead</source>
        <translation>бит %1.%2 принадлежит полю этой команды; задайте поле</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>байта</translation>
    </message>
    <message>
        <source>byte %1 bit %2 (Trig%3 high bit without its low bit)</source>
        <translation>байт %1, бит %2 (старший бит Тг%3 без младшего)</translation>
    </message>
    <message>
        <source>byte %1 bit %2 (unused)</source>
        <translation>байт %1, бит %2 (не используется)</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байтов</translation>
    </message>
    <message>
        <source>code page 1251 has no such character</source>
        <translation>в кодовой странице 1251 нет такого символа</translation>
    </message>
    <message>
        <source>command words</source>
        <translation>слова команд</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>команд</translation>
    </message>
    <message>
        <source>each address must be given once; the records of lines %1 and %2 both give %3.</source>
        <translation>каждый адрес задаётся один раз; записи строк %1 и %2 обе задают %3.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>команды</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>команда %1</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>expected a field name, found "%1"</source>
        <translation>ожидалось имя поля, а стоит "%1"</translation>
    </message>
    <message>
        <source>expected name=value, found "%1"; presets or %2 come first</source>
        <translation>ожидалось имя=значение, а стоит "%1"; наборы или %2 пишутся первыми</translation>
    </message>
    <message>
        <source>hexadecimal bytes</source>
        <translation>шестнадцатеричные байты</translation>
    </message>
    <message>
        <source>image</source>
        <translation>образа</translation>
    </message>
    <message>
        <source>nothing may follow the end-of-file record.</source>
        <translation>после записи конца файла ничего не может стоять.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>программы</translation>
    </message>
    <message>
        <source>the checksum must be %1, not %2.</source>
        <translation>контрольная сумма должна быть %1, а не %2.</translation>
    </message>
    <message>
        <source>the colour has no closing "}"</source>
        <translation>у цвета нет закрывающей "}"</translation>
    </message>
    <message>
        <source>the comment is longer than the %1 bytes a comment line holds, a colour's %2 included: its text is cut to %3 bytes</source>
        <translation>комментарий длиннее %1 байтов, которые вмещает строка комментария вместе с %2 байтами цвета: его текст сокращён до %3 байтов</translation>
    </message>
    <message>
        <source>the data must cover every address from 0000 on; %1 to %2 are missing.</source>
        <translation>данные должны занимать все адреса начиная с 0000; адресов с %1 по %2 нет.</translation>
    </message>
    <message>
        <source>the field %1 needs "=" and a value</source>
        <translation>полю %1 нужны "=" и значение</translation>
    </message>
    <message>
        <source>the label "%1" is at address %2, beyond the %3 a constant holds</source>
        <translation>метка "%1" стоит по адресу %2, дальше %3, которые вмещает константа</translation>
    </message>
    <message>
        <source>the label "%1" is defined twice; first on line %2</source>
        <translation>метка "%1" определена дважды; впервые в строке %2</translation>
    </message>
    <message>
        <source>the label "%1" is never used</source>
        <translation>метка "%1" нигде не используется</translation>
    </message>
    <message>
        <source>the label "%1" labels no command</source>
        <translation>метка "%1" не помечает ни одной команды</translation>
    </message>
    <message>
        <source>the length byte must count the data bytes: it says %1, the record holds %2.</source>
        <translation>байт длины должен равняться числу байтов данных: в нём %1, а в записи их %2.</translation>
    </message>
    <message>
        <source>the preset "%1" is defined twice; first on line %2</source>
        <translation>набор "%1" определён дважды; впервые в строке %2</translation>
    </message>
    <message>
        <source>the quoted value has no closing quote</source>
        <translation>у значения в кавычках нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>the text must end with an end-of-file record.</source>
        <translation>текст должен заканчиваться записью конца файла.</translation>
    </message>
    <message>
        <source>the value is missing after "="</source>
        <translation>после "=" нет значения</translation>
    </message>
    <message>
        <source>unknown colour "%1": give a colour's name, #RRGGBB or $ and eight digits</source>
        <translation>неизвестный цвет "%1": укажите имя цвета, #RRGGBB или $ и восемь цифр</translation>
    </message>
    <message>
        <source>unknown directive "%1": the directives are %2</source>
        <translation>неизвестная директива "%1": директивы — %2</translation>
    </message>
    <message>
        <source>too many errors, stopping</source>
        <translation>слишком много ошибок, чтение остановлено</translation>
    </message>
    <message>
        <source>a command has one label; write "%1:" on a line of its own</source>
        <translation>у команды одна метка; напишите "%1:" на отдельной строке</translation>
    </message>
    <message>
        <source>.size %1 is less than the %2 commands of the source</source>
        <translation>.size %1 меньше, чем %2 команд в исходном тексте</translation>
    </message>
    <message>
        <source>unknown field "%1"</source>
        <translation>неизвестное поле "%1"</translation>
    </message>
    <message>
        <source>unknown label "%1"</source>
        <translation>неизвестная метка "%1"</translation>
    </message>
    <message>
        <source>unknown preset "%1"</source>
        <translation>неизвестный набор "%1"</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>Change byte</source>
        <comment>step</comment>
        <translation>изменение байта</translation>
    </message>
    <message>
        <source>Change colour</source>
        <comment>step</comment>
        <translation>изменение цвета</translation>
    </message>
    <message>
        <source>Change command</source>
        <comment>step</comment>
        <translation>изменение команды</translation>
    </message>
    <message>
        <source>Change size</source>
        <comment>step</comment>
        <translation>изменение размера</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>step</comment>
        <translation>удаление</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>step</comment>
        <translation>импорт</translation>
    </message>
    <message>
        <source>Import source</source>
        <comment>step</comment>
        <translation>импорт исходного текста</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>step</comment>
        <translation>вставку</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>step</comment>
        <translation>перемещение</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>step</comment>
        <translation>вставку</translation>
    </message>
    <message>
        <source>Paste text</source>
        <comment>step</comment>
        <translation>вставку текста</translation>
    </message>
    <message>
        <source>Row width</source>
        <comment>step</comment>
        <translation>изменение ширины строки</translation>
    </message>
    <message>
        <source>typing</source>
        <comment>step</comment>
        <translation>ввод</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Снят</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Grayed</source>
        <translation>Не определён</translation>
    </message>
    <message>
        <source>Inc</source>
        <translation>Увел.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Умен.</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>Уменьш.</translation>
    </message>
    <message>
        <source>INC</source>
        <translation>Увелич.</translation>
    </message>
    <message>
        <source>A xor B</source>
        <translation>A искл. или B</translation>
    </message>
    <message>
        <source>A or B</source>
        <translation>A или B</translation>
    </message>
    <message>
        <source>A and B</source>
        <translation>A и B</translation>
    </message>
    <message>
        <source>Разрешение данных из РЗУ на первуй вход АЛУ</source>
        <translation>Разрешение данных из РЗУ на первый вход АЛУ</translation>
    </message>
    <message>
        <source>Из микрокаманды (константа)</source>
        <translation>Из микрокоманды (константа)</translation>
    </message>
    <message>
        <source>Выбор младшего или старшего байта как источника для признаков N,VиZ</source>
        <translation>Выбор младшего или старшего байта как источника для признаков N, V и Z</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>The trace follows the sequencer only: the ALU, the flags and the RAM are not computed; a condition is what you set.</source>
        <translation>Трасса следует только за секвенсором: АЛУ, признаки и ОЗУ не вычисляются; условие — то, что задали вы.</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Шаг</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <comment>trace</comment>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>С&amp;брос</translation>
    </message>
    <message>
        <source>Take one step of the sequencer</source>
        <translation>Сделать один шаг секвенсора</translation>
    </message>
    <message>
        <source>Run to the next breakpoint, or until the trace stops</source>
        <translation>Выполнять до следующей точки останова или до остановки трассы</translation>
    </message>
    <message>
        <source>Start the trace again at address 0 and forget the given values</source>
        <translation>Начать трассу заново с адреса 0 и забыть заданные значения</translation>
    </message>
    <message>
        <source>Given until Reset</source>
        <translation>Задано до сброса</translation>
    </message>
    <message>
        <source>Given until Reset:</source>
        <translation>Задано до сброса:</translation>
    </message>
    <message>
        <source>What stopped the trace</source>
        <translation>Что остановило трассу</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>CNT/AR</source>
        <translation>Сч/РгА</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шагов</translation>
    </message>
    <message>
        <source>Stack, top first</source>
        <translation>Стек, вершина первой</translation>
    </message>
    <message>
        <source>Stack depth limit</source>
        <translation>Предельная глубина стека</translation>
    </message>
    <message>
        <source>How many addresses the stack holds: a push beyond them stops the trace</source>
        <translation>Сколько адресов вмещает стек: запись сверх них останавливает трассу</translation>
    </message>
    <message>
        <source>Depth limit:</source>
        <translation>Глубина:</translation>
    </message>
    <message>
        <source>Path, the last step first</source>
        <translation>Путь, последний шаг первым</translation>
    </message>
    <message>
        <source>The addresses the trace stepped from: choose one to make its entry current</source>
        <translation>Адреса, с которых трасса делала шаги: выберите адрес, чтобы сделать его команду текущей</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Condition %1</source>
        <translation>Условие %1</translation>
    </message>
    <message>
        <source>The value of %1 at every conditional jump on it: pressed is 1</source>
        <translation>Значение %1 при каждом условном переходе по нему: нажата — 1</translation>
    </message>
    <message>
        <source>Ask at each conditional jump</source>
        <translation>Спрашивать при каждом условном переходе</translation>
    </message>
    <message>
        <source>Each conditional jump asks for the value of its condition</source>
        <translation>Каждый условный переход спрашивает значение своего условия</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Выполнение…</translation>
    </message>
    <message>
        <source>Ran %1 steps without coming to a breakpoint: Run goes on from here</source>
        <translation>Выполнено шагов: %1, точка останова не встретилась; «Пуск» продолжит отсюда</translation>
    </message>
    <message>
        <source>The step was not taken: the question was cancelled</source>
        <translation>Шаг не сделан: вопрос отменён</translation>
    </message>
    <message>
        <source>Stopped at the breakpoint at %1</source>
        <translation>Остановлено на точке останова %1</translation>
    </message>
    <message>
        <source>the opcode (bits 0 and 1)</source>
        <translation>КОП (биты 0 и 1)</translation>
    </message>
    <message>
        <source>the counter register (bits 2 to 5)</source>
        <translation>СА (биты 2–5)</translation>
    </message>
    <message>
        <source>the prefix (bit 7)</source>
        <translation>префикса (бит 7)</translation>
    </message>
    <message>
        <source>opcode bits %1</source>
        <translation>биты КОП %1</translation>
    </message>
    <message>
        <source>counter register bits %1</source>
        <translation>биты СА %1</translation>
    </message>
    <message>
        <source>prefix bit %1</source>
        <translation>бит префикса %1</translation>
    </message>
    <message>
        <source>opcode start %1</source>
        <translation>ПНА КОП %1</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>пока ничего</translation>
    </message>
    <message>
        <source>Stopped: the command at %1 goes to %2, past the last entry</source>
        <translation>Остановлено: команда %1 переходит к %2, за последнюю команду программы</translation>
    </message>
    <message>
        <source>Stopped: the trace stands at %1, and the program ends before it, with %2 entries</source>
        <translation>Остановлено: трасса стоит на %1, а программа кончается раньше, команд в ней: %2</translation>
    </message>
    <message>
        <source>Stopped: the command at %1 pushes onto a full stack (the depth limit is %2)</source>
        <translation>Остановлено: команда %1 записывает в полный стек (предельная глубина %2)</translation>
    </message>
    <message>
        <source>Stopped: the command at %1 takes an address from the stack, which is empty</source>
        <translation>Остановлено: команда %1 берёт адрес из стека, а он пуст</translation>
    </message>
    <message>
        <source>The command at %1 chooses its branch by %2, inverted. What is %2?</source>
        <translation>Команда %1 выбирает переход по %2 с инверсией. Чему равно %2?</translation>
    </message>
    <message>
        <source>The command at %1 chooses its branch by %2. What is %2?</source>
        <translation>Команда %1 выбирает переход по %2. Чему равно %2?</translation>
    </message>
    <message>
        <source>The command at %1 jumps to the opcode's start address. Which address is it (0 to 255)?</source>
        <translation>Команда %1 переходит по начальному адресу из КОП (ПНА КОП). Какой это адрес (от 0 до 255)?</translation>
    </message>
    <message>
        <source>The command at %1 takes bits of its address from %2. What value do they give (0 to %3)?</source>
        <translation>Команда %1 берёт биты своего адреса из %2. Какое значение они дают (от 0 до %3)?</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>Точка останова</translation>
    </message>
    <message>
        <source>&amp;Run to breakpoint</source>
        <translation>&amp;Выполнять до точки останова</translation>
    </message>
    <message>
        <source>Source listing...</source>
        <translation>Листинг исходного текста...</translation>
    </message>
    <message>
        <source>Listing of %1</source>
        <translation>Листинг %1</translation>
    </message>
    <message>
        <source>Listing</source>
        <translation>Листинг</translation>
    </message>
    <message>
        <source>it has %1 blocks, more than the %2 that are laid out in good time; korvel-tool flow writes its graph for Graphviz</source>
        <translation>в ней %1 блоков, больше %2, которые раскладываются за разумное время; korvel-tool flow записывает её граф для Graphviz</translation>
    </message>
    <message>
        <source>Listing with the flow graph</source>
        <translation>Листинг с графом переходов</translation>
    </message>
    <message>
        <source>Toggle &amp;breakpoint</source>
        <translation>Поставить или снять &amp;точку останова</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнение</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Трасса</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>column</comment>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>RegAddrB</source>
        <comment>column</comment>
        <translation>Адрес B</translation>
    </message>
    <message>
        <source>RegAddrA</source>
        <comment>column</comment>
        <translation>Адрес A</translation>
    </message>
    <message>
        <source>AddrAFromWord</source>
        <comment>column</comment>
        <translation>A из МК</translation>
    </message>
    <message>
        <source>AddrBFromWord</source>
        <comment>column</comment>
        <translation>B из МК</translation>
    </message>
    <message>
        <source>RegWriteLow</source>
        <comment>column</comment>
        <translation>Зап. мл.</translation>
    </message>
    <message>
        <source>RegWriteHigh</source>
        <comment>column</comment>
        <translation>Зап. ст.</translation>
    </message>
    <message>
        <source>SEnable</source>
        <comment>column</comment>
        <translation>Вход S</translation>
    </message>
    <message>
        <source>RSource</source>
        <comment>column</comment>
        <translation>Вход R</translation>
    </message>
    <message>
        <source>SignExtend</source>
        <comment>column</comment>
        <translation>Расш. знака</translation>
    </message>
    <message>
        <source>AluFunc</source>
        <comment>column</comment>
        <translation>Функция АЛУ</translation>
    </message>
    <message>
        <source>Shifter</source>
        <comment>column</comment>
        <translation>Сдвигатель</translation>
    </message>
    <message>
        <source>CarryInSel</source>
        <comment>column</comment>
        <translation>Вх. перенос</translation>
    </message>
    <message>
        <source>ShiftIn</source>
        <comment>column</comment>
        <translation>Вдвиг. бит</translation>
    </message>
    <message>
        <source>InitCond</source>
        <comment>column</comment>
        <translation>НУ</translation>
    </message>
    <message>
        <source>CarryFlagSel</source>
        <comment>column</comment>
        <translation>Признак C</translation>
    </message>
    <message>
        <source>NvzSource</source>
        <comment>column</comment>
        <translation>Источник N, V, Z</translation>
    </message>
    <message>
        <source>Trig4</source>
        <comment>column</comment>
        <translation>Тг4</translation>
    </message>
    <message>
        <source>Trig3</source>
        <comment>column</comment>
        <translation>Тг3</translation>
    </message>
    <message>
        <source>Trig2</source>
        <comment>column</comment>
        <translation>Тг2</translation>
    </message>
    <message>
        <source>Trig1</source>
        <comment>column</comment>
        <translation>Тг1</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>column</comment>
        <translation>Константа</translation>
    </message>
    <message>
        <source>JumpType</source>
        <comment>column</comment>
        <translation>Тип перехода</translation>
    </message>
    <message>
        <source>ModOpcode</source>
        <comment>column</comment>
        <translation>Мод. по КОП</translation>
    </message>
    <message>
        <source>ModCounter</source>
        <comment>column</comment>
        <translation>Мод. по СА</translation>
    </message>
    <message>
        <source>ModPrefix</source>
        <comment>column</comment>
        <translation>Мод. по префиксу</translation>
    </message>
    <message>
        <source>RamOp</source>
        <comment>column</comment>
        <translation>Операция ОЗУ</translation>
    </message>
    <message>
        <source>RamStart</source>
        <comment>column</comment>
        <translation>Начало ОЗУ</translation>
    </message>
    <message>
        <source>RamEnd</source>
        <comment>column</comment>
        <translation>Конец ОЗУ</translation>
    </message>
    <message>
        <source>Trig2FromAddr</source>
        <comment>column</comment>
        <translation>Тг2 по адресу</translation>
    </message>
    <message>
        <source>CounterCounts</source>
        <comment>column</comment>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>CounterUp</source>
        <comment>column</comment>
        <translation>Направление</translation>
    </message>
    <message>
        <source>OpcodeWrite</source>
        <comment>column</comment>
        <translation>Зап. КОП</translation>
    </message>
    <message>
        <source>CounterLoad</source>
        <comment>column</comment>
        <translation>Загр. СА</translation>
    </message>
    <message>
        <source>RamDataWrite</source>
        <comment>column</comment>
        <translation>Зап. РгД</translation>
    </message>
    <message>
        <source>RamAddrWrite</source>
        <comment>column</comment>
        <translation>Зап. РгА</translation>
    </message>
    <message>
        <source>FlagN</source>
        <comment>column</comment>
        <translation>Призн. N</translation>
    </message>
    <message>
        <source>FlagZ</source>
        <comment>column</comment>
        <translation>Призн. Z</translation>
    </message>
    <message>
        <source>FlagV</source>
        <comment>column</comment>
        <translation>Призн. V</translation>
    </message>
    <message>
        <source>FlagC</source>
        <comment>column</comment>
        <translation>Призн. C</translation>
    </message>
    <message>
        <source>CondInvert</source>
        <comment>column</comment>
        <translation>Инв. условия</translation>
    </message>
    <message>
        <source>JumpCond</source>
        <comment>column</comment>
        <translation>Условие</translation>
    </message>
    <message>
        <source>push</source>
        <translation>в стек</translation>
    </message>
    <message>
        <source>load CNT/AR</source>
        <translation>загрузка Сч/РгА</translation>
    </message>
    <message>
        <source>pop</source>
        <translation>выталк. из стека</translation>
    </message>
    <message>
        <source>call</source>
        <translation>вызов</translation>
    </message>
    <message>
        <source>return</source>
        <translation>возврат</translation>
    </message>
    <message>
        <source>to the stack's top</source>
        <translation>по адресу из стека</translation>
    </message>
    <message>
        <source>through CNT/AR</source>
        <translation>по адресу из Сч/РгА</translation>
    </message>
    <message>
        <source>call through CNT/AR</source>
        <translation>вызов по адресу из Сч/РгА</translation>
    </message>
    <message>
        <source>opcode start</source>
        <translation>ПНА КОП</translation>
    </message>
    <message>
        <source>CNT/AR ≠ 0</source>
        <translation>Сч/РгА ≠ 0</translation>
    </message>
    <message>
        <source>CNT/AR = 0</source>
        <translation>Сч/РгА = 0</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>Тг2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>Тг3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>Тг4</translation>
    </message>
    <message>
        <source>.equ needs a name for the equate: a letter or "_", then letters, digits or "_"</source>
        <translation>.equ требует имени для константы: буква или "_", затем буквы, цифры или "_"</translation>
    </message>
    <message>
        <source>"%1" names a field or a keyword and can not name an equate</source>
        <translation>"%1" — имя поля или ключевое слово и не может быть именем константы</translation>
    </message>
    <message>
        <source>the equate "%1" is defined twice; first on line %2</source>
        <translation>константа "%1" определена дважды; впервые в строке %2</translation>
    </message>
    <message>
        <source>"%1" names both a label and an equate; the label is on line %2</source>
        <translation>"%1" — имя и метки, и константы; метка в строке %2</translation>
    </message>
    <message>
        <source>"%1" names both a label and an equate; the equate is on line %2</source>
        <translation>"%1" — имя и метки, и константы; константа в строке %2</translation>
    </message>
    <message>
        <source>.equ needs a value after the name: a number or an expression</source>
        <translation>.equ требует значения после имени: числа или выражения</translation>
    </message>
    <message>
        <source>the equate "%1" is defined through itself</source>
        <translation>константа "%1" определена через саму себя</translation>
    </message>
    <message>
        <source>unexpected "%1" in the expression: an operator or its end comes here</source>
        <translation>неожиданное "%1" в выражении: здесь должна быть операция или конец выражения</translation>
    </message>
    <message>
        <source>the expression ends where a number, a name or "(" is missing</source>
        <translation>выражение обрывается там, где нужны число, имя или "("</translation>
    </message>
    <message>
        <source>the expression nests parentheses more than %1 deep</source>
        <translation>в выражении скобки вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>the "(" has no closing ")"</source>
        <translation>у "(" нет закрывающей ")"</translation>
    </message>
    <message>
        <source>"%1" is no number: give decimal digits, 0x and hexadecimal digits or 0b and binary digits</source>
        <translation>"%1" — не число: укажите десятичные цифры, 0x и шестнадцатеричные цифры или 0b и двоичные цифры</translation>
    </message>
    <message>
        <source>the number %1 does not fit in the 64 bits an expression holds</source>
        <translation>число %1 не помещается в 64 бита выражения</translation>
    </message>
    <message>
        <source>expected a number, a name or "(" in the expression, found "%1"</source>
        <translation>в выражении ожидались число, имя или "(", а найдено "%1"</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>the remainder of a division by zero</source>
        <translation>остаток от деления на ноль</translation>
    </message>
    <message>
        <source>a shift is by 0 to 63 bits, not %1</source>
        <translation>сдвиг возможен на 0–63 бита, а не на %1</translation>
    </message>
    <message>
        <source>the value does not fit in the 64 bits an expression holds</source>
        <translation>значение не помещается в 64 бита выражения</translation>
    </message>
    <message>
        <source>"%1" is no value of %2: give one of its texts, an alias, 0 to %3 or an equate</source>
        <translation>"%1" — не значение поля %2: укажите один из его текстов, псевдоним, число от 0 до %3 или константу</translation>
    </message>
    <message>
        <source>unknown name "%1": no parameter, label or equate has it</source>
        <translation>неизвестное имя "%1": нет ни параметра, ни метки, ни константы с таким именем</translation>
    </message>
    <message>
        <source>%1 takes 0 to %2; the expression gives %3</source>
        <translation>%1 принимает значения от 0 до %2, а выражение даёт %3</translation>
    </message>
    <message>
        <source>a preset's parameters are names in parentheses, parted by commas: .define NAME(a, b)</source>
        <translation>параметры набора — имена в скобках через запятую: .define ИМЯ(a, b)</translation>
    </message>
    <message>
        <source>the parameter "%1" is given twice</source>
        <translation>параметр "%1" указан дважды</translation>
    </message>
    <message>
        <source>a blank must follow a preset's parameters</source>
        <translation>после параметров набора должен идти пробел</translation>
    </message>
    <message>
        <source>a blank must follow a preset's arguments</source>
        <translation>после аргументов набора должен идти пробел</translation>
    </message>
    <message>
        <source>the preset "%1" takes %2 arguments, not %3</source>
        <translation>набор "%1" принимает аргументов: %2, а не %3</translation>
    </message>
    <message>
        <source>arguments pass through more than %1 presets with parameters</source>
        <translation>аргументы проходят больше чем через %1 наборов с параметрами</translation>
    </message>
    <message>
        <source>.align needs a number of commands from 1 to %1</source>
        <translation>.align требует числа команд от 1 до %1</translation>
    </message>
    <message>
        <source>.org needs an address from 0 to %1</source>
        <translation>.org требует адреса от 0 до %1</translation>
    </message>
    <message>
        <source>%1 needs a value that the lines before it give: a name in it is defined later or not at all</source>
        <translation>%1 требует значения, которое дают строки выше: имя в нём определено ниже или не определено вовсе</translation>
    </message>
    <message>
        <source>.align needs a number of commands from 1 to %1, not %2</source>
        <translation>.align требует числа команд от 1 до %1, а не %2</translation>
    </message>
    <message>
        <source>.org needs an address from 0 to %1, not %2</source>
        <translation>.org требует адреса от 0 до %1, а не %2</translation>
    </message>
    <message>
        <source>.org %1 goes back: line %2 already holds address %1</source>
        <translation>.org %1 возвращается назад: адрес %1 уже занят строкой %2</translation>
    </message>
    <message>
        <source>%1:%2:%3: note: "%4" is included here</source>
        <translation>%1:%2:%3: примечание: здесь включается "%4"</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 в файле %2</translation>
    </message>
    <message>
        <source>%1 of the source</source>
        <translation>%1 основного текста</translation>
    </message>
    <message>
        <source>.include needs a file name in quotes: .include "FILE"</source>
        <translation>.include требует имени файла в кавычках: .include "ФАЙЛ"</translation>
    </message>
    <message>
        <source>this source can not include files: it is not read from a file</source>
        <translation>этот исходный текст не может включать файлы: он прочитан не из файла</translation>
    </message>
    <message>
        <source>"%1" includes itself: %2</source>
        <translation>"%1" включает сам себя: %2</translation>
    </message>
    <message>
        <source>includes nest more than %1 deep</source>
        <translation>включения вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>can not include "%1": %2</source>
        <translation>не удаётся включить "%1": %2</translation>
    </message>
    <message>
        <source>the source and the files it includes hold more than the %1 MiB a source may hold</source>
        <translation>исходный текст вместе с включёнными файлами больше %1 МиБ, допустимых для исходного текста</translation>
    </message>
    <message>
        <source>the presets with parameters make more than %1 calls in all</source>
        <translation>наборы с параметрами делают больше %1 вызовов в сумме</translation>
    </message>
    <message>
        <source>past the end</source>
        <translation>за концом программы</translation>
    </message>
    <message>
        <source>the stack's top</source>
        <translation>вершина стека</translation>
    </message>
    <message>
        <source>the address on the stack</source>
        <translation>адресу из стека</translation>
    </message>
    <message>
        <source>the address in CNT/AR</source>
        <translation>адресу из Сч/РгА</translation>
    </message>
    <message>
        <source>the opcode's start address</source>
        <translation>начальному адресу КОП</translation>
    </message>
    <message>
        <source>after the return</source>
        <translation>после возврата</translation>
    </message>
    <message>
        <source>an address past the end</source>
        <translation>адресу за концом программы</translation>
    </message>
    <message>
        <source>%1, unreachable</source>
        <translation>%1, недостижим</translation>
    </message>
    <message>
        <source>after the return, to %1</source>
        <translation>после возврата к %1</translation>
    </message>
    <message>
        <source>else to %1</source>
        <translation>иначе к %1</translation>
    </message>
    <message>
        <source>goes to %1</source>
        <translation>переход к %1</translation>
    </message>
    <message>
        <source>goes to %1 when %2</source>
        <translation>переход к %1 при %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Граф переходов</translation>
    </message>
    <message>
        <source>Flow of the program</source>
        <translation>Граф переходов программы</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Laying out the flow...</source>
        <translation>Граф раскладывается...</translation>
    </message>
    <message>
        <source>The flow could not be laid out: %1</source>
        <translation>Граф не удалось разложить: %1</translation>
    </message>
    <message>
        <source>Blocks: %1</source>
        <translation>Блоков: %1</translation>
    </message>
    <message>
        <source>Export flow</source>
        <translation>Экспорт графа переходов</translation>
    </message>
    <message>
        <source>Export flow...</source>
        <translation>Экспорт графа переходов...</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg);;PNG pictures (*.png)</source>
        <translation>Рисунки SVG (*.svg);;Рисунки PNG (*.png)</translation>
    </message>
    <message>
        <source>The flow could not be drawn.</source>
        <translation>Граф переходов не удалось нарисовать.</translation>
    </message>
    <message>
        <source>The picture is too large to draw.</source>
        <translation>Рисунок слишком велик, чтобы его нарисовать.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>QLocale</name>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
</context>
</TS>
