<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>--print-lesson: укажите курс и номер урока (--print-lesson ru 1, --print-lesson en 10) или adaptive</source>
        <translation>--print-lesson: give a course and a lesson number (--print-lesson ru 1, --print-lesson en 10) or adaptive</translation>
    </message>
    <message>
        <source>--export-history: укажите файл, например --export-history история.csv</source>
        <translation>--export-history: give a file, for example --export-history history.csv</translation>
    </message>
    <message>
        <source>--class-setup: укажите базу данных, например --class-setup &quot;host=сервер dbname=tappalundo&quot; или --class-setup service=tappalundo</source>
        <translation>--class-setup: give a database, for example --class-setup &quot;host=server dbname=tappalundo&quot; or --class-setup service=tappalundo</translation>
    </message>
    <message>
        <source>--class-report: укажите файл, например --class-report класс.csv</source>
        <translation>--class-report: give a file, for example --class-report class.csv</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Использование: %1 [ПАРАМЕТР]
Клавиатурный тренажёр TAPPALUNDO. Без параметров открывает окно программы.

  --export-history ФАЙЛ.csv  записать историю занятий профиля, который загружается
                             при запуске, в файл CSV (UTF-8; «-» — стандартный
                             вывод) и выйти, не открывая окна
  --print-drill              напечатать упражнение на слабые клавиши этого профиля
                             (то, что даёт F3) и выйти
  --print-lesson КУРС N      напечатать урок N курса (%2)
                             и выйти
  --print-lesson adaptive    напечатать адаптивный урок этого профиля (то, что даёт
                             F5) и выйти
  --class-setup СТРОКА       создать или обновить хранилище класса в базе данных
                             PostgreSQL (строка подключения libpq или
                             service=ИМЯ) и выйти
  --class-report ФАЙЛ.csv    записать отчёт об учениках классов с сервера из
                             ClassServer в файл CSV («-» — стандартный вывод) и
                             выйти
  -h, --help                 показать эту справку и выйти
</source>
        <translation>Usage: %1 [OPTION]
TAPPALUNDO, a touch-typing trainer. Without options it opens the program&apos;s window.

  --export-history FILE.csv  write the practice history of the profile loaded at
                             start to a CSV file (UTF-8; &quot;-&quot; is standard output)
                             and exit without opening the window
  --print-drill              print the weak-keys drill of that profile (what F3
                             gives) and exit
  --print-lesson COURSE N    print lesson N of a course (%2)
                             and exit
  --print-lesson adaptive    print the adaptive lesson of that profile (what F5
                             gives) and exit
  --class-setup STRING       create or update the class store in a PostgreSQL
                             database (a libpq connection string or
                             service=NAME) and exit
  --class-report FILE.csv    write a report on the classes&apos; learners from the
                             ClassServer server to a CSV file (&quot;-&quot; is standard
                             output) and exit
  -h, --help                 show this help and exit
</translation>
    </message>
    <message>
        <source>История занятий недоступна: CSV не записан.</source>
        <translation>The practice history is not available: no CSV was written.</translation>
    </message>
    <message>
        <source>Не удалось записать историю в стандартный вывод: %1</source>
        <translation>Could not write the history to standard output: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Нет профиля, который загружается при запуске программы.</source>
        <translation>No profile is loaded when the program starts.</translation>
    </message>
    <message>
        <source>Истории занятий нет.</source>
        <translation>There is no practice history.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>История ещё не начата.</source>
        <translation>The history has not been started yet.</translation>
    </message>
    <message>
        <source>Нет дисплея: окну программы нужен сеанс X11 или Wayland (переменная DISPLAY или WAYLAND_DISPLAY).
</source>
        <translation>No display: the program&apos;s window needs an X11 or Wayland session (the DISPLAY or WAYLAND_DISPLAY variable).
</translation>
    </message>
    <message>
        <source>Папку программы нельзя изменять, поэтому настройки из файла «%1» перенесены в «%2». Теперь они хранятся там.</source>
        <translation>The program&apos;s folder may not be changed, so the settings from “%1” have been moved to “%2”. They are kept there now.</translation>
    </message>
    <message>
        <source>Файл настроек «%1» принадлежит другому пользователю, поэтому ваши настройки хранятся отдельно, в «%2».</source>
        <translation>The settings file “%1” belongs to another user, so your settings are kept separately, in “%2”.</translation>
    </message>
</context>
</TS>
