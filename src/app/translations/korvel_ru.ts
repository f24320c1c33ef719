<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Korvel</name>
    <message>
        <source>  --           end of options: the names that follow are files
</source>
        <translation>  --           конец параметров: дальше идут имена файлов
</translation>
    </message>
    <message>
        <source>  --version    print the version and exit
</source>
        <translation>  --version    вывести версию и выйти
</translation>
    </message>
    <message>
        <source>  -h, --help   print this text and exit
</source>
        <translation>  -h, --help   вывести этот текст и выйти
</translation>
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
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>О программе Korvel</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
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
        <source>Can not open</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <source>Can not save</source>
        <translation>Не удаётся сохранить</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Не удаётся создать файл %1.</translation>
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
        <source>Contents</source>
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
        <source>Custom [%1]</source>
        <translation>Другое [%1]</translation>
    </message>
    <message>
        <source>Custom []</source>
        <translation>Другое []</translation>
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
        <source>Each FILE opens in the editor its header names: a program in the main window,
</source>
        <translation>Каждый ФАЙЛ открывается в редакторе, который назван в его заголовке: программа — в главном окне,
</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Edits the memory images of Tessar, the teaching microprogrammed processor.
</source>
        <translation>Редактирует образы памяти Tessar, учебного микропрограммного процессора.
</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Команда</translation>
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
        <source>Export data</source>
        <translation>Экспорт данных</translation>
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
        <translation>Найти &amp;следующее</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Найти п&amp;редыдущее</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти следующее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Forward</source>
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
        <source>Grow the %5 to %7 %2?

No pastes the %2 that fit; Cancel pastes nothing.</source>
        <translation>Увеличить размер %5 до %7?

«Нет» вставит столько %2, сколько поместится; «Отмена» не вставит ничего.</translation>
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
        <source>Import data</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>вставку</translation>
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
        <source>Load last ... on startup</source>
        <translation>Загружать последний ... при запуске</translation>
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
        <source>Open it in the custom editor (View &gt; Custom editor, Ctrl+E).</source>
        <translation>Откройте его в редакторе дампа (Вид &gt; Редактор дампа, Ctrl+E).</translation>
    </message>
    <message>
        <source>Open it in the main window (File &gt; Open).</source>
        <translation>Откройте его в главном окне (Файл &gt; Открыть).</translation>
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
        <source>Redo</source>
        <translation>Повторить</translation>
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
        <source>Save changes to %s?</source>
        <translation>Сохранить изменения в %s?</translation>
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
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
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
</source>
        <translation>В буфере обмена %2: %1; размер %5 позволяет вставить с %3 %4 только %6.
</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk. Overwrite it?</source>
        <translation>Файл %1 изменён на диске. Записать поверх него?</translation>
    </message>
    <message>
        <source>The file %1 has changed on disk. Yes reads it again and your changes are lost; No keeps your changes, </source>
        <translation>Файл %1 изменён на диске. «Да» прочитает его заново, и ваши изменения пропадут; «Нет» оставит ваши изменения, </translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The file is larger than any settings are.</source>
        <translation>Файл больше, чем бывает файл настроек.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Usage: korvel [FILE...]
</source>
        <translation>Использование: korvel [ФАЙЛ...]
</translation>
    </message>
    <message>
        <source>Value must be between %1 and %2.</source>
        <translation>Значение должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>Value must be between %d and %d.</source>
        <translation>Значение должно быть от %d до %d.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>a data image in the custom editor. Of several files, the first program and the
</source>
        <translation>образ данных — в редакторе данных. Из нескольких файлов открываются первая программа и
</translation>
    </message>
    <message>
        <source>and Save asks before writing over the file.</source>
        <translation>а «Сохранить» спросит, прежде чем записывать поверх файла.</translation>
    </message>
    <message>
        <source>command words</source>
        <translation>слова команд</translation>
    </message>
    <message>
        <source>first data image open.
</source>
        <translation>первый образ данных.
</translation>
    </message>
    <message>
        <source>hexadecimal bytes</source>
        <translation>шестнадцатеричные байты</translation>
    </message>
    <message>
        <source>korvel-tool exports, decodes and converts programs from the command line.
</source>
        <translation>korvel-tool экспортирует, расшифровывает и преобразует программы из командной строки.
</translation>
    </message>
    <message>
        <source>korvel: unknown option %1</source>
        <translation>korvel: неизвестный параметр %1</translation>
    </message>
</context>
</TS>
