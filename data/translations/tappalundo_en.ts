<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Пожелания и предложения?</source>
        <translation>Wishes and suggestions?</translation>
    </message>
    <message>
        <source>Почтовая программа не открылась. Адрес %1 скопирован в буфер обмена: вставьте его в письмо.</source>
        <translation>The mail program did not open. The address %1 has been copied to the clipboard: paste it into a message.</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Текст для набора</source>
        <translation>Text to type</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
</context>
<context>
    <name>Adaptive</name>
    <message>
        <source>Адаптивные уроки строятся по истории занятий: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>Adaptive lessons are built from the practice history: sign in under your name (the “Sign in as ...” menu).</translation>
    </message>
    <message>
        <source>Из открытых букв не составить ни одного слова: урок не получился.</source>
        <translation>Not a single word can be made of the open letters: no lesson could be made.</translation>
    </message>
    <message>
        <source>Урок выполнен.</source>
        <translation>Lesson done.</translation>
    </message>
    <message>
        <source>адаптивный урок: </source>
        <translation>adaptive lesson: </translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, next: </translation>
    </message>
    <message>
        <source>набрана %1 %2 из %3</source>
        <translation>typed %1 %2 of %3</translation>
    </message>
    <message>
        <source>%1 %2 из %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>скорость ещё не измерена</source>
        <translation>speed not measured yet</translation>
    </message>
    <message>
        <source>%1 зн/мин при нужных %2</source>
        <translation>%1 chars/min of the %2 needed</translation>
    </message>
    <message>
        <source>Открыта новая буква: %1.</source>
        <translation>A new letter is open: %1.</translation>
    </message>
    <message>
        <source>Открыты все буквы курса.</source>
        <translation>All the letters of the course are open.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держит: %2.</source>
        <translation>The next letter, “%1”, waits for: %2.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат: %2.</source>
        <translation>The next letter, “%1”, waits for: %2.</translation>
    </message>
    <message>
        <source>скорость: %1 зн/мин при нужных %2</source>
        <translation>the speed: %1 chars/min of the %2 needed</translation>
    </message>
    <message>
        <source>ошибки: %1 из %2 при допустимых %3</source>
        <translation>the errors: %1 of %2 where %3 are allowed</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат %2 и %3.</source>
        <translation>The next letter, “%1”, waits for %2 and %3.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держит %2.</source>
        <translation>The next letter, “%1”, waits for %2.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат %2.</source>
        <translation>The next letter, “%1”, waits for %2.</translation>
    </message>
    <message>
        <source> зн/мин, %1 %, нажатий %2</source>
        <translation> chars/min, %1 %, %2 presses</translation>
    </message>
    <message>
        <source> — пока нет слов с ней</source>
        <translation> — no words with it yet</translation>
    </message>
    <message>
        <source> — освоена</source>
        <translation> — mastered</translation>
    </message>
    <message>
        <source> — держит следующую</source>
        <translation> — holds the next one back</translation>
    </message>
    <message>
        <source>дальше: </source>
        <translation>next: </translation>
    </message>
</context>
<context>
    <name>AdaptiveStrip</name>
    <message>
        <source>Адаптивный урок. Открыты буквы: </source>
        <translation>Adaptive lesson. Letters open: </translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, next: </translation>
    </message>
    <message>
        <source>, новая буква: </source>
        <translation>, new letter: </translation>
    </message>
    <message>
        <source>открыты: </source>
        <translation>open: </translation>
    </message>
    <message>
        <source>   дальше: </source>
        <translation>   next: </translation>
    </message>
</context>
<context>
    <name>ChartOrTable</name>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>Хранилище класса уже в версии %1: ничего не изменено.</source>
        <translation>The class store is at version %1 already: nothing was changed.</translation>
    </message>
    <message>
        <source>Хранилище класса создано, версия %1: таблицы в схеме tappalundo, роли tappalundo_learner, tappalundo_teacher и tappalundo_class.</source>
        <translation>The class store was created, version %1: tables in the schema tappalundo, roles tappalundo_learner, tappalundo_teacher and tappalundo_class.</translation>
    </message>
    <message>
        <source>Хранилище класса обновлено с версии %1 до версии %2.</source>
        <translation>The class store was upgraded from version %1 to version %2.</translation>
    </message>
    <message>
        <source>В файле настроек «%1» не указан сервер класса: нужен ключ ClassServer в разделе ROOT.</source>
        <translation>The settings file “%1” names no class server: the key ClassServer is needed in the section ROOT.</translation>
    </message>
    <message>
        <source>
Отчёт не записан.</source>
        <translation>
No report was written.</translation>
    </message>
    <message>
        <source>Не удалось записать отчёт в стандартный вывод: %1</source>
        <translation>Could not write the report to standard output: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Учеников в отчёте: %1.</source>
        <translation>Learners in the report: %1.</translation>
    </message>
</context>
<context>
    <name>ClassModule</name>
    <message>
        <source>Сервер класса недоступен: не найден модуль %1.</source>
        <translation>The class server is unavailable: module %1 was not found.</translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>Строка ClassServer не называет сервер класса: нужна строка подключения libpq (host=… dbname=…) или service=ИМЯ из pg_service.conf.</source>
        <translation>The ClassServer string names no class server: a libpq connection string (host=… dbname=…) or service=NAME from pg_service.conf is needed.</translation>
    </message>
    <message>
        <source>Сервер класса недоступен: нет сети или сервер не запущен.</source>
        <translation>The class server cannot be reached: there is no network or the server is not running.</translation>
    </message>
    <message>
        <source>Сервер класса не пустил вас: неверный пароль, нет такого пользователя или вход с этого компьютера не разрешён.</source>
        <translation>The class server did not let you in: a wrong password, no such user, or signing in from this computer is not allowed.</translation>
    </message>
    <message>
        <source>На сервере класса нет такой базы данных.</source>
        <translation>The class server has no such database.</translation>
    </message>
    <message>
        <source>Соединение с сервером класса прервалось.</source>
        <translation>The connection to the class server was broken.</translation>
    </message>
    <message>
        <source>В базе данных класса нет таблиц TAPPALUNDO: администратору нужно запустить tappalundo --class-setup.</source>
        <translation>The class database has no TAPPALUNDO tables: the administrator needs to run tappalundo --class-setup.</translation>
    </message>
    <message>
        <source>Сервер класса не принял результаты.</source>
        <translation>The class server did not take the results.</translation>
    </message>
    <message>
        <source>Сервер класса сообщил об ошибке.</source>
        <translation>The class server reported an error.</translation>
    </message>
    <message>
        <source> Сообщение сервера: %1</source>
        <translation> The server says: %1</translation>
    </message>
</context>
<context>
    <name>ClassTableModel</name>
    <message>
        <source>не с чем сравнить: нет занятий на прошлой неделе или за последнее время</source>
        <translation>nothing to compare with: no practice last week or recently</translation>
    </message>
    <message>
        <source>без изменений</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source> на </source>
        <translation> by </translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Learner</translation>
    </message>
    <message>
        <source>Последнее
занятие</source>
        <translation>Last
practice</translation>
    </message>
    <message>
        <source>Время
за неделю</source>
        <translation>Time
this week</translation>
    </message>
    <message>
        <source>Упражнений
за неделю</source>
        <translation>Exercises
this week</translation>
    </message>
    <message>
        <source>Урок курса
«%1»</source>
        <translation>Lesson of
“%1”</translation>
    </message>
    <message>
        <source>Урок курса</source>
        <translation>Course lesson</translation>
    </message>
    <message>
        <source>Скорость,
5 последних</source>
        <translation>Speed,
last 5</translation>
    </message>
    <message>
        <source>Ошибки,
5 последних</source>
        <translation>Errors,
last 5</translation>
    </message>
    <message>
        <source>Скорость
к прошлой неделе</source>
        <translation>Speed
vs last week</translation>
    </message>
    <message>
        <source>Ошибки
к прошлой неделе</source>
        <translation>Errors
vs last week</translation>
    </message>
    <message>
        <source>Слабые
клавиши</source>
        <translation>Weak
keys</translation>
    </message>
    <message>
        <source> симв/мин</source>
        <translation> chars/min</translation>
    </message>
    <message>
        <source>не занимался</source>
        <translation>no practice yet</translation>
    </message>
    <message>
        <source>не начат</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>нет занятий</source>
        <translation>no practice</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>more</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>fewer</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ученики класса</source>
        <translation>The class’s learners</translation>
    </message>
    <message>
        <source>Упорядочить по</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>по убыванию</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>Упорядочить по:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Не удалось прочитать класс с сервера: %1</source>
        <translation>Could not read the class from the server: %1</translation>
    </message>
    <message>
        <source>В ваших классах пока нет учеников.</source>
        <translation>Your classes have no learners yet.</translation>
    </message>
    <message>
        <source>Учеников: %1. Щелчок или Enter на ученике открывает его статистику.</source>
        <translation>Learners: %1. A click or Enter on a learner opens their statistics.</translation>
    </message>
    <message>
        <source>Загрузка статистики ученика %1…</source>
        <translation>Loading the statistics of %1…</translation>
    </message>
    <message>
        <source>Не удалось прочитать занятия ученика %1 с сервера: %2</source>
        <translation>Could not read the practice of %1 from the server: %2</translation>
    </message>
    <message>
        <source>Статистика — %1</source>
        <translation>Statistics — %1</translation>
    </message>
    <message>
        <source>Открыта статистика ученика %1.</source>
        <translation>The statistics of %1 are open.</translation>
    </message>
</context>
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
    <message>
        <source>Работа над ошибками: %1</source>
        <translation>Weak keys drill: %1</translation>
    </message>
    <message>
        <source>Из открытых букв не составить ни одного слова.</source>
        <translation>Not a single word can be made of the open letters.</translation>
    </message>
    <message>
        <source>, новая буква: </source>
        <translation>, new letter: </translation>
    </message>
    <message>
        <source>Нет курса «%1»: есть %2.</source>
        <translation>There is no course “%1”: there are %2.</translation>
    </message>
    <message>
        <source>В курсе «%1» нет урока %2: уроки 1–%3.</source>
        <translation>The course “%1” has no lesson %2: lessons 1–%3.</translation>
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
  --print-lesson РАСКЛАДКА digits|signs|mixed
                             напечатать упражнение на цифры, на знаки или на
                             русский текст с английскими словами (ru, us …) и выйти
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
  --print-lesson LAYOUT digits|signs|mixed
                             print a drill of digits, of signs or of Russian
                             text with English words (ru, us …) and exit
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
        <source>, цифры</source>
        <translation>, digits</translation>
    </message>
    <message>
        <source>, знаки</source>
        <translation>, signs</translation>
    </message>
    <message>
        <source>Нет раскладки «%1».</source>
        <translation>No layout “%1”.</translation>
    </message>
</context>
<context>
    <name>Confusions</name>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
    <message>
        <source>вместо %1: %2</source>
        <translation>instead of %1: %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>CourseMenu</name>
    <message>
        <source>Статистика (F2)</source>
        <translation>Statistics (F2)</translation>
    </message>
    <message>
        <source>Работа над ошибками (F3)</source>
        <translation>Weak keys drill (F3)</translation>
    </message>
    <message>
        <source>Адаптивный урок (F5)</source>
        <translation>Adaptive lesson (F5)</translation>
    </message>
    <message>
        <source>Цифры и знаки (F8)</source>
        <translation>Digits and signs (F8)</translation>
    </message>
    <message>
        <source>Смешанный текст (F9)</source>
        <translation>Mixed text (F9)</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>сдан</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>не сдан</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>остановлен</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>много ошибок</source>
        <translation>too many errors</translation>
    </message>
    <message>
        <source>отстал от темпа</source>
        <translation>fell behind the pace</translation>
    </message>
    <message>
        <source>набран</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>перенесён</source>
        <translation>carried over</translation>
    </message>
    <message>
        <source>Урок</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Попыток</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>Лучшая
скорость</source>
        <translation>Best
speed</translation>
    </message>
    <message>
        <source>Лучшая:
ошибки</source>
        <translation>Best:
errors</translation>
    </message>
    <message>
        <source>Последняя
скорость</source>
        <translation>Last
speed</translation>
    </message>
    <message>
        <source>Последняя:
ошибки</source>
        <translation>Last:
errors</translation>
    </message>
    <message>
        <source>Последняя:
итог</source>
        <translation>Last:
result</translation>
    </message>
    <message>
        <source>Впервые
сдан</source>
        <translation>First
passed</translation>
    </message>
    <message>
        <source>Уроки курса</source>
        <translation>Course lessons</translation>
    </message>
    <message>
        <source>Буква</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Открыта</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>Буквы адаптивных уроков</source>
        <translation>Letters of the adaptive lessons</translation>
    </message>
    <message>
        <source>Курс «%1»; скорость в симв/мин.</source>
        <translation>Course “%1”; speed in chars/min.</translation>
    </message>
    <message>
        <source>Адаптивные уроки (F5) ещё не начаты.</source>
        <translation>The adaptive lessons (F5) have not been started yet.</translation>
    </message>
    <message>
        <source>Адаптивные уроки (F5): открыты буквы %1 (%2 из %3)</source>
        <translation>Adaptive lessons (F5): letters open %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, next: </translation>
    </message>
    <message>
        <source>с начала</source>
        <translation>from the start</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Работа над ошибками строится по истории занятий: зайдите под своим именем (меню «Зайти под именем ...») и позанимайтесь.</source>
        <translation>The weak keys drill is built from the practice history: sign in under your name (the “Sign in as ...” menu) and practise.</translation>
    </message>
    <message>
        <source>Для работы над ошибками пока мало истории: наберите ещё около %1 знаков, и станет видно, какие клавиши даются труднее.</source>
        <translation>There is too little history for a weak keys drill yet: type about %1 more characters, and it will show which keys are harder for you.</translation>
    </message>
    <message>
        <source>Слабых клавиш не видно: ни на одной клавише ошибок или задержек не бывает в полтора раза больше, чем обычно у вас. Упражнение не нужно, продолжайте уроки.</source>
        <translation>No weak keys to be seen: no key has half as many errors or delays again as you usually do. No drill is needed; go on with the lessons.</translation>
    </message>
    <message>
        <source>В пройденных уроках нет слов на слабые клавиши (%1): упражнение не составить.</source>
        <translation>The lessons passed hold no words on the weak keys (%1): no drill can be made.</translation>
    </message>
</context>
<context>
    <name>ErrorIndicator</name>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Ошибок больше %1%</source>
        <translation>More than %1% errors</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> симв/мин</source>
        <translation> chars/min</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
    <message>
        <source>меньше минуты</source>
        <translation>less than a minute</translation>
    </message>
    <message>
        <source>0 мин</source>
        <translation>0 min</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>текстовые фйлы|*.txt</source>
        <translation>text files|*.txt</translation>
    </message>
    <message>
        <source>В файле «%1» нет ни одного знака, который набирается на клавиатуре</source>
        <translation>The file “%1” holds not a single character that is typed on the keyboard</translation>
    </message>
</context>
<context>
    <name>FingersPage</name>
    <message>
        <source>левый мизинец</source>
        <translation>left little finger</translation>
    </message>
    <message>
        <source>левый безымянный</source>
        <translation>left ring finger</translation>
    </message>
    <message>
        <source>левый средний</source>
        <translation>left middle finger</translation>
    </message>
    <message>
        <source>левый указательный</source>
        <translation>left index finger</translation>
    </message>
    <message>
        <source>большие</source>
        <translation>thumbs</translation>
    </message>
    <message>
        <source>правый указательный</source>
        <translation>right index finger</translation>
    </message>
    <message>
        <source>правый средний</source>
        <translation>right middle finger</translation>
    </message>
    <message>
        <source>правый безымянный</source>
        <translation>right ring finger</translation>
    </message>
    <message>
        <source>правый мизинец</source>
        <translation>right little finger</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Доля промахов по пальцам</source>
        <translation>Miss rate by finger</translation>
    </message>
    <message>
        <source>палец</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>доля промахов</source>
        <translation>miss rate</translation>
    </message>
    <message>
        <source>Таблица вместо диаграммы</source>
        <translation>Table instead of the chart</translation>
    </message>
    <message>
        <source>клавиша</source>
        <translation>key</translation>
    </message>
    <message>
        <source>сочетание</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>промахи</source>
        <translation>misses</translation>
    </message>
    <message>
        <source>Самые медленные клавиши</source>
        <translation>Slowest keys</translation>
    </message>
    <message>
        <source>Клавиши с частыми промахами</source>
        <translation>Keys most often missed</translation>
    </message>
    <message>
        <source>Самые медленные сочетания</source>
        <translation>Slowest pairs</translation>
    </message>
    <message>
        <source>Сочетания с частыми промахами</source>
        <translation>Pairs most often missed</translation>
    </message>
    <message>
        <source>к медиане</source>
        <translation>vs median</translation>
    </message>
    <message>
        <source>заметно медленных нет</source>
        <translation>none notably slow</translation>
    </message>
    <message>
        <source>В списках — не больше десяти, и только то, что набиралось не меньше %1 %2; заглавная и строчная буква — одна клавиша. Медленные клавиши — те, что хотя бы на %3 % медленнее медианы всех таких клавиш</source>
        <translation>The lists hold ten at most, and only what was typed at least %1 %2; a capital and a small letter are one key. Slow keys are those at least %3 % slower than the median of all such keys</translation>
    </message>
    <message>
        <source>Смена раскладки между русскими и английскими словами: %1 %2</source>
        <translation>Layout switched between Russian and English words: %1 %2</translation>
    </message>
    <message>
        <source>, в среднем %1</source>
        <translation>, on average %1</translation>
    </message>
    <message>
        <source> — в %1 раза дольше медианной клавиши (%2)</source>
        <translation> — %1 times as long as the median key (%2)</translation>
    </message>
    <message>
        <source>%1 — время в %2 раза больше медианы</source>
        <translation>%1 — time %2 times the median</translation>
    </message>
    <message>
        <source>%1 — промахов в %2 раза больше медианы</source>
        <translation>%1 — misses %2 times the median</translation>
    </message>
    <message>
        <source>медиана сочетаний: %1, промахов %2</source>
        <translation>median pair: %1, misses %2</translation>
    </message>
    <message>
        <source>Слабых сочетаний не видно (%1).</source>
        <translation>No weak pairs (%1).</translation>
    </message>
    <message>
        <source>Слабые сочетания (%1): %2.</source>
        <translation>Weak pairs (%1): %2.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Статистика ведётся для каждого профиля: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>Statistics are kept for each profile: sign in under your name (the “Sign in as ...” menu).</translation>
    </message>
    <message>
        <source>История занятий не ведётся: её файл недоступен.</source>
        <translation>No practice history is kept: its file is not available.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Диск заполнен: в историю занятий (файл %1) ничего не записать. Освободите место на диске.</source>
        <translation>The disk is full: nothing can be written to the practice history (the file %1). Free some space on the disk.</translation>
    </message>
    <message>
        <source>Файл истории %1 занят: в него долго пишет другая копия программы. Закройте её или подождите.</source>
        <translation>The history file %1 is busy: another copy of the program has been writing to it for long. Close it or wait.</translation>
    </message>
    <message>
        <source>Папка файла истории %1 доступна только для чтения. Разрешите запись в неё.</source>
        <translation>The folder of the history file %1 is read-only. Allow writing to it.</translation>
    </message>
    <message>
        <source>Файл истории %1 (или файл рядом с ним) доступен только для чтения. Разрешите запись в него.</source>
        <translation>The history file %1 (or a file beside it) is read-only. Allow writing to it.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл истории %1. Проверьте, что его папка есть и в неё можно писать.</source>
        <translation>Could not open the history file %1. Check that its folder exists and can be written to.</translation>
    </message>
    <message>
        <source>Нет доступа к файлу истории %1. Проверьте права на файл и его папку.</source>
        <translation>No access to the history file %1. Check the permissions of the file and its folder.</translation>
    </message>
    <message>
        <source>Файл истории %1 не удалось прочитать или записать: ошибка диска. Проверьте диск.</source>
        <translation>The history file %1 could not be read or written: a disk error. Check the disk.</translation>
    </message>
    <message>
        <source>Файл истории %1 повреждён.</source>
        <translation>The history file %1 is damaged.</translation>
    </message>
    <message>
        <source>Ошибка файла истории %1.</source>
        <translation>An error of the history file %1.</translation>
    </message>
    <message>
        <source> Сообщение системы: %1.</source>
        <translation> The system says: %1.</translation>
    </message>
    <message>
        <source>(в памяти)</source>
        <translation>(in memory)</translation>
    </message>
    <message>
        <source>Файл истории записан более новой версией программы; история не ведётся.</source>
        <translation>The history file was written by a newer version of the program; no history is kept.</translation>
    </message>
    <message>
        <source>Файл истории принадлежит другой программе.</source>
        <translation>The history file belongs to another program.</translation>
    </message>
    <message>
        <source>Файл истории «%1» держит открытым другая копия программы в режиме, который в сетевой папке не работает: закройте её, и история продолжится.</source>
        <translation>Another copy of the program holds the history file “%1” open in a mode that does not work in a network folder: close it, and the history will go on.</translation>
    </message>
    <message>
        <source>Файл истории «%1» повреждён, а переименовать его не удалось: история не ведётся. Разрешите запись в его папку. Сообщение системы: %2.</source>
        <translation>The history file “%1” is damaged and could not be renamed: no history is kept. Allow writing to its folder. The system says: %2.</translation>
    </message>
    <message>
        <source>Файл истории повреждён; он сохранён как %1 и начат новый.</source>
        <translation>The history file was damaged; it has been kept as %1 and a new one begun.</translation>
    </message>
</context>
<context>
    <name>HistorySink</name>
    <message>
        <source>История снова доступна: все отложенные занятия (%1) записаны в неё.</source>
        <translation>The history is available again: all the practice waiting (%1) has been written to it.</translation>
    </message>
    <message>
        <source>Занятия, которые не удалось записать в прошлый раз (%1), теперь записаны в историю.</source>
        <translation>The practice that could not be written last time (%1) is now written to the history.</translation>
    </message>
    <message>
        <source>

Занятие не записано в историю, но не потеряно: программа хранит его и запишет, как только история снова станет доступна (она пробует в конце каждого занятия).</source>
        <translation>

The practice was not written to the history, but it is not lost: the program keeps it and will write it as soon as the history is available again (it tries at the end of each practice).</translation>
    </message>
    <message>
        <source> Не закрывайте программу до тех пор: сохранить его на диске тоже не удалось.</source>
        <translation> Do not close the program until then: it could not be saved on the disk either.</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
</context>
<context>
    <name>KeyFiguresBar</name>
    <message>
        <source>за всё время</source>
        <translation>all time</translation>
    </message>
    <message>
        <source>за 30 дней</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>за 7 дней</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>Период:</source>
        <translation>Period:</translation>
    </message>
</context>
<context>
    <name>KeyHeatMap</name>
    <message>
        <source>Клавиша «%1»</source>
        <translation>Key “%1”</translation>
    </message>
    <message>
        <source>
За этот период не набиралась</source>
        <translation>
Not typed in this period</translation>
    </message>
    <message>
        <source>
Набиралась: %1 %2</source>
        <translation>
Typed: %1 %2</translation>
    </message>
    <message>
        <source>
Промахов: %1</source>
        <translation>
Misses: %1</translation>
    </message>
    <message>
        <source>
Доля промахов: %1</source>
        <translation>
Miss rate: %1</translation>
    </message>
    <message>
        <source>
Среднее время: %1</source>
        <translation>
Average time: %1</translation>
    </message>
    <message>
        <source>
На %1 % медленнее медианы (%2)</source>
        <translation>
%1 % slower than the median (%2)</translation>
    </message>
    <message>
        <source>
На %1 % быстрее медианы (%2)</source>
        <translation>
%1 % faster than the median (%2)</translation>
    </message>
    <message>
        <source>
Как медиана (%1)</source>
        <translation>
As the median (%1)</translation>
    </message>
    <message>
        <source>не набиралась</source>
        <translation>not typed</translation>
    </message>
    <message>
        <source> % и больше</source>
        <translation> % and more</translation>
    </message>
    <message>
        <source>медиана и быстрее</source>
        <translation>median and faster</translation>
    </message>
    <message>
        <source> % и медленнее</source>
        <translation> % and slower</translation>
    </message>
    <message>
        <source>Доля промахов:</source>
        <translation>Miss rate:</translation>
    </message>
    <message>
        <source>Время к медиане (%1):</source>
        <translation>Time vs median (%1):</translation>
    </message>
    <message>
        <source>Время к медиане:</source>
        <translation>Time vs median:</translation>
    </message>
    <message>
        <source>после «%1» — %2</source>
        <translation>after “%1” — %2</translation>
    </message>
    <message>
        <source>Медленнее всего: %1</source>
        <translation>Slowest: %1</translation>
    </message>
</context>
<context>
    <name>KeyPanels</name>
    <message>
        <source>Сюда ставить левую руку</source>
        <translation>Place your left hand here</translation>
    </message>
    <message>
        <source>Сюда ставить правую руку</source>
        <translation>Place your right hand here</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Промахи</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Цвет клавиш:</source>
        <translation>Key colour:</translation>
    </message>
    <message>
        <source>Клавиши: промахи и время</source>
        <translation>Keys: misses and time</translation>
    </message>
    <message>
        <source>клавиша</source>
        <translation>key</translation>
    </message>
    <message>
        <source>набиралась</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>промахов</source>
        <translation>misses</translation>
    </message>
    <message>
        <source>доля промахов</source>
        <translation>miss rate</translation>
    </message>
    <message>
        <source>среднее время</source>
        <translation>average time</translation>
    </message>
    <message>
        <source>к медиане</source>
        <translation>vs median</translation>
    </message>
    <message>
        <source>Таблица вместо клавиатуры</source>
        <translation>Table instead of the keyboard</translation>
    </message>
    <message>
        <source>Наведите указатель на клавишу, чтобы увидеть её цифры.</source>
        <translation>Point at a key to see its figures.</translation>
    </message>
    <message>
        <source> Медиана — середина средних времён клавиш, набранных не меньше 20 раз.</source>
        <translation> The median is the middle of the average times of the keys typed at least 20 times.</translation>
    </message>
    <message>
        <source> Для сравнения с медианой клавиши должны набираться не меньше 20 раз.</source>
        <translation> To be compared with the median, keys must be typed at least 20 times.</translation>
    </message>
    <message>
        <source>Чаще всего путаются: %1.</source>
        <translation>Most often confused: %1.</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Русская раскладка</source>
        <translation>Russian layout</translation>
    </message>
    <message>
        <source>Переключите раскладку на русскую</source>
        <translation>Switch the layout to Russian</translation>
    </message>
    <message>
        <source>русская раскладка выключена</source>
        <translation>the Russian layout is off</translation>
    </message>
    <message>
        <source>Украинская раскладка</source>
        <translation>Ukrainian layout</translation>
    </message>
    <message>
        <source>Переключите раскладку на украинскую</source>
        <translation>Switch the layout to Ukrainian</translation>
    </message>
    <message>
        <source>украинская раскладка выключена</source>
        <translation>the Ukrainian layout is off</translation>
    </message>
    <message>
        <source>Английская (US)</source>
        <translation>English (US)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую</source>
        <translation>Switch the layout to English</translation>
    </message>
    <message>
        <source>английская раскладка выключена</source>
        <translation>the English layout is off</translation>
    </message>
    <message>
        <source>Английская (Dvorak)</source>
        <translation>English (Dvorak)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую Dvorak</source>
        <translation>Switch the layout to English Dvorak</translation>
    </message>
    <message>
        <source>английская раскладка Dvorak выключена</source>
        <translation>the English Dvorak layout is off</translation>
    </message>
    <message>
        <source>Английская (Colemak)</source>
        <translation>English (Colemak)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую Colemak</source>
        <translation>Switch the layout to English Colemak</translation>
    </message>
    <message>
        <source>английская раскладка Colemak выключена</source>
        <translation>the English Colemak layout is off</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>у вас не может быть больше уроков</source>
        <translation>you cannot have any more lessons</translation>
    </message>
    <message>
        <source>Поздравляю вы продвинулись на следующий уровень.</source>
        <translation>Congratulations, you have moved up to the next level.</translation>
    </message>
    <message>
        <source>
Ваша скорость печати составила: %1 симв/мин.
Процент ошибок составил: %2%</source>
        <translation>
Your typing speed was: %1 chars/min.
Your error rate was: %2%</translation>
    </message>
    <message>
        <source>Хорошо</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>-------&gt;урок:</source>
        <translation>-------&gt;lesson:</translation>
    </message>
    <message>
        <source>-------&gt;%1, урок:</source>
        <translation>-------&gt;%1, lesson:</translation>
    </message>
    <message>
        <source>Курс выбирается для профиля: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>A course is chosen for a profile: sign in under your name (the “Sign in as ...” menu).</translation>
    </message>
    <message>
        <source>Очень жаль, но ваша скорость печати меньше %1 зн. Попробуйте еще раз</source>
        <translation>Sorry, but your typing speed is below %1 chars. Try again</translation>
    </message>
    <message>
        <source>Очень жаль, но у вас больше %1% ошибок. Попробуйте еще раз</source>
        <translation>Sorry, but you have more than %1% errors. Try again</translation>
    </message>
    <message>
        <source>-------&gt;работа над ошибками</source>
        <translation>-------&gt;weak keys drill</translation>
    </message>
    <message>
        <source>Упражнение выполнено.</source>
        <translation>Drill done.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>симв/мин</source>
        <translation>chars/min</translation>
    </message>
    <message>
        <source>Здесь устанавливай скорость которую ты хочешь добиться</source>
        <translation>Set here the speed you want to reach</translation>
    </message>
    <message>
        <source>мин 50</source>
        <translation>min 50</translation>
    </message>
    <message>
        <source>скорость печати</source>
        <translation>typing speed</translation>
    </message>
    <message>
        <source>Ctrl+Вверх, Ctrl+Вниз</source>
        <translation>Ctrl+Up, Ctrl+Down</translation>
    </message>
    <message>
        <source>Здесь процент ошибок который надо избежать</source>
        <translation>Set here the share of errors to stay under</translation>
    </message>
    <message>
        <source>количество ошибок </source>
        <translation>number of errors </translation>
    </message>
    <message>
        <source>макс 30%</source>
        <translation>max 30%</translation>
    </message>
    <message>
        <source>количество ошибок</source>
        <translation>number of errors</translation>
    </message>
    <message>
        <source>Ctrl+Вправо, Ctrl+Влево</source>
        <translation>Ctrl+Right, Ctrl+Left</translation>
    </message>
    <message>
        <source>Статистика (F2)</source>
        <translation>Statistics (F2)</translation>
    </message>
    <message>
        <source>Печать из файла</source>
        <translation>Type from a file</translation>
    </message>
    <message>
        <source>Зайти под именем ...</source>
        <translation>Sign in as ...</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Класс: ученики ваших классов (F7)</source>
        <translation>Class: the learners of your classes (F7)</translation>
    </message>
    <message>
        <source>Загрузить текст из файла (Ctrl+O)</source>
        <translation>Load a text from a file (Ctrl+O)</translation>
    </message>
    <message>
        <source>Зайти под именем ... (Ctrl+U)</source>
        <translation>Sign in as ... (Ctrl+U)</translation>
    </message>
    <message>
        <source>СТОП (Ctrl+S)</source>
        <translation>STOP (Ctrl+S)</translation>
    </message>
    <message>
        <source>О программе (F1)</source>
        <translation>About (F1)</translation>
    </message>
    <message>
        <source>Выход (Ctrl+Q)</source>
        <translation>Exit (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Крупнее окно не поместится на экране: увеличение %1 %</source>
        <translation>A larger window would not fit on the screen: zoom %1 %</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Ждут отправки в класс: %1</source>
        <translation>Waiting to be sent to the class: %1</translation>
    </message>
</context>
<context>
    <name>Pacer</name>
    <message>
        <source>Начнем сначала!!!</source>
        <translation>Let us start again!!!</translation>
    </message>
</context>
<context>
    <name>Plural</name>
    <message>
        <source>раза|раз|раз</source>
        <translation>time|times</translation>
    </message>
    <message>
        <source>раз|раза|раз</source>
        <translation>time|times</translation>
    </message>
    <message>
        <source>символа|символов|символов</source>
        <translation>character|characters</translation>
    </message>
    <message>
        <source>стала|стали|стали</source>
        <translation>got|got</translation>
    </message>
    <message>
        <source>клавиша|клавиши|клавиш</source>
        <translation>key|keys</translation>
    </message>
    <message>
        <source>ошибка|ошибки|ошибок</source>
        <translation>error|errors</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>цифры</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>знаки</source>
        <translation>signs</translation>
    </message>
    <message>
        <source>русский и английский</source>
        <translation>Russian and English</translation>
    </message>
    <message>
        <source>Для этой раскладки упражнения не получилось: в ней нет таких знаков.</source>
        <translation>No practice could be made for this layout: it has no such signs.</translation>
    </message>
    <message>
        <source>украинский и английский</source>
        <translation>Ukrainian and English</translation>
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
<context>
    <name>ProgressPage</name>
    <message>
        <source>Все занятия</source>
        <translation>All practice</translation>
    </message>
    <message>
        <source>Уроки курса</source>
        <translation>Course lessons</translation>
    </message>
    <message>
        <source>Один урок</source>
        <translation>One lesson</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Тренировки слабых клавиш</source>
        <translation>Weak keys drills</translation>
    </message>
    <message>
        <source>урок </source>
        <translation>lesson </translation>
    </message>
    <message>
        <source>Показать:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Требуемая: %1</source>
        <translation>Required: %1</translation>
    </message>
    <message>
        <source>симв/мин</source>
        <translation>chars/min</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Допустимо: %1 %</source>
        <translation>Allowed: %1 %</translation>
    </message>
    <message>
        <source>% ошибок</source>
        <translation>% errors</translation>
    </message>
    <message>
        <source>Требуемая скорость — %1, допустимая доля ошибок — %2 %. Сверху — последние занятия.</source>
        <translation>Required speed: %1, allowed share of errors: %2 %. The latest practice is at the top.</translation>
    </message>
    <message>
        <source>Занятия: скорость и ошибки</source>
        <translation>Practice: speed and errors</translation>
    </message>
    <message>
        <source>дата и время</source>
        <translation>date and time</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>Таблица вместо графиков</source>
        <translation>Table instead of the graphs</translation>
    </message>
    <message>
        <source>среднее за день</source>
        <translation>daily average</translation>
    </message>
    <message>
        <source>Занятий такого рода ещё не было.</source>
        <translation>There has been no practice of this kind yet.</translation>
    </message>
    <message>
        <source>Занятий короче %1 %2: %3; на графиках их нет, в CSV они есть.</source>
        <translation>Practice shorter than %1 %2: %3; not in the graphs, but in the CSV.</translation>
    </message>
    <message>
        <source>Результатов, перенесённых без даты из прежних версий: %1; на графиках их нет.</source>
        <translation>Results carried over without a date from earlier versions: %1; not in the graphs.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>На месте файла настроек «%1» не обычный файл (папка, канал или устройство): настройки в нём храниться не могут. Переименуйте или уберите его, и программа заведёт новый файл настроек.</source>
        <translation>Where the settings file “%1” should be there is something else (a folder, a pipe or a device): settings cannot be kept in it. Rename or remove it, and the program will start a new settings file.</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>Вы должны ввести свое имя</source>
        <translation>You must enter your name</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Создается новый пользователь.</source>
        <translation>A new user is being created.</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Зайти под именем</source>
        <translation>Sign in as</translation>
    </message>
    <message>
        <source>ВАШЕ ИМЯ</source>
        <translation>YOUR NAME</translation>
    </message>
    <message>
        <source>ПАРОЛЬ</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <source>Загружать при запуске программы</source>
        <translation>Load when the program starts</translation>
    </message>
    <message>
        <source>Знак «%1» нельзя использовать в имени и пароле. Уберите его, пожалуйста.</source>
        <translation>The character “%1” cannot be used in a name or password. Please remove it.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>full stop</translation>
    </message>
    <message>
        <source>дефис</source>
        <translation>hyphen</translation>
    </message>
    <message>
        <source>тире</source>
        <translation>dash</translation>
    </message>
    <message>
        <source>восклицательный знак</source>
        <translation>exclamation mark</translation>
    </message>
    <message>
        <source>вопросительный знак</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>двоеточие</source>
        <translation>colon</translation>
    </message>
    <message>
        <source>точка с запятой</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>кавычка</source>
        <translation>quotation mark</translation>
    </message>
    <message>
        <source>апостроф</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>открывающая кавычка</source>
        <translation>opening quotation mark</translation>
    </message>
    <message>
        <source>закрывающая кавычка</source>
        <translation>closing quotation mark</translation>
    </message>
    <message>
        <source>открывающая скобка</source>
        <translation>opening parenthesis</translation>
    </message>
    <message>
        <source>закрывающая скобка</source>
        <translation>closing parenthesis</translation>
    </message>
    <message>
        <source>косая черта</source>
        <translation>slash</translation>
    </message>
    <message>
        <source>обратная косая черта</source>
        <translation>backslash</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>равно</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>процент</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number sign</translation>
    </message>
    <message>
        <source>подчёркивание</source>
        <translation>underscore</translation>
    </message>
    <message>
        <source>собака</source>
        <translation>at sign</translation>
    </message>
    <message>
        <source>решётка</source>
        <translation>hash</translation>
    </message>
    <message>
        <source>амперсанд</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>доллар</source>
        <translation>dollar</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>less than</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>greater than</translation>
    </message>
    <message>
        <source>открывающая квадратная скобка</source>
        <translation>opening square bracket</translation>
    </message>
    <message>
        <source>закрывающая квадратная скобка</source>
        <translation>closing square bracket</translation>
    </message>
    <message>
        <source>заглавная %1</source>
        <translation>capital %1</translation>
    </message>
    <message>
        <source>нужно %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>ошибок %1 из %2 допустимых</source>
        <translation>errors %1 of %2 allowed</translation>
    </message>
    <message>
        <source>урок:</source>
        <translation>lesson:</translation>
    </message>
    <message>
        <source>урок </source>
        <translation>lesson </translation>
    </message>
</context>
<context>
    <name>Standing</name>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>медленнее большинства</source>
        <translation>slower than most</translation>
    </message>
    <message>
        <source>как у большинства, ниже среднего</source>
        <translation>like most, below the mean</translation>
    </message>
    <message>
        <source>как у большинства, выше среднего</source>
        <translation>like most, above the mean</translation>
    </message>
    <message>
        <source>быстрее большинства</source>
        <translation>faster than most</translation>
    </message>
    <message>
        <source>Вы: %1 знаков в минуту (около %2 слов) — %3</source>
        <translation>You: %1 characters a minute (about %2 words) — %3</translation>
    </message>
    <message>
        <source>; ошибок %1 % — меньше, чем %2 %</source>
        <translation>; errors %1 % — under %2 %</translation>
    </message>
    <message>
        <source>; ошибок %1 % — не меньше, чем %2 %</source>
        <translation>; errors %1 % — not under %2 %</translation>
    </message>
    <message>
        <source>Взрослые в среднем набирают около %1 слов в минуту (около %2 знаков), большинство — от %3 до %4 слов; у трёх из пяти ошибок меньше %5 %. Это английский текст, который переписывали 168 000 добровольцев, сами пришедших на сайт с тестом (136 миллионов нажатий; Dhakal и др., CHI 2018); слово — пять знаков, ошибки — знаки, оставленные неверными.</source>
        <translation>Adults type on average about %1 words a minute (about %2 characters), most between %3 and %4 words; three in five make fewer than %5 % errors. This is English text copied by 168,000 volunteers who came to a typing-test website of their own accord (136 million keystrokes; Dhakal et al., CHI 2018); a word is five characters, errors are characters left wrong.</translation>
    </message>
    <message>
        <source> Это взрослые; для ребёнка мерило — цель, которую ставит учитель: сейчас не меньше %1 знаков в минуту и не больше %2 % ошибок.</source>
        <translation> These are adults; a child is measured by the target the teacher sets: now at least %1 characters a minute and at most %2 % errors.</translation>
    </message>
    <message>
        <source> Вы её достигаете.</source>
        <translation> You meet it.</translation>
    </message>
    <message>
        <source> Вы до неё пока не дотягиваете.</source>
        <translation> You do not meet it yet.</translation>
    </message>
</context>
<context>
    <name>StatisticsModule</name>
    <message>
        <source>Окно статистики не найдено: нет модуля %1.
%2</source>
        <translation>The statistics window was not found: no module %1.
%2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Пользователь: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>User: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Скорость и ошибки</source>
        <translation>Speed and errors</translation>
    </message>
    <message>
        <source>Клавиатура</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Пальцы и сочетания</source>
        <translation>Fingers and pairs</translation>
    </message>
    <message>
        <source>Курс</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Не удалось прочитать историю: %1</source>
        <translation>Could not read the history: %1</translation>
    </message>
    <message>
        <source>Тренировать слабые клавиши</source>
        <translation>Train the weak keys</translation>
    </message>
    <message>
        <source>Сохранить в CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2</source>
        <translation>Could not save the file “%1”: %2</translation>
    </message>
    <message>
        <source>Сохранить историю в CSV</source>
        <translation>Save the history as CSV</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>История сохранена в «%1».</source>
        <translation>The history was saved to “%1”.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл</source>
        <translation>“%1” is a folder, not a file</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл, его не напечатать</source>
        <translation>“%1” is not a regular file; it cannot be typed</translation>
    </message>
    <message>
        <source>Файл «%1» больше 16 МБ, такой текст не напечатать</source>
        <translation>The file “%1” is larger than 16 MB; such a text cannot be typed</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation>Could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не текст, а двоичные данные; его не напечатать</source>
        <translation>The file “%1” is not text but binary data; it cannot be typed</translation>
    </message>
    <message>
        <source>Файл «%1» пуст, печатать нечего</source>
        <translation>The file “%1” is empty; there is nothing to type</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>Вы набирали текст со скоростью: %1 симв/мин.</source>
        <translation>You typed the text at a speed of: %1 chars/min.</translation>
    </message>
</context>
<context>
    <name>TypingHint</name>
    <message>
        <source>Раскладка «%1» здесь не нарисована</source>
        <translation>The layout “%1” is not pictured here</translation>
    </message>
    <message>
        <source>Выключите Caps Lock</source>
        <translation>Turn Caps Lock off</translation>
    </message>
    <message>
        <source>Зайдите под своим именем (меню «Зайти под именем ...») или откройте файл</source>
        <translation>Sign in under your name (the “Sign in as ...” menu) or open a file</translation>
    </message>
    <message>
        <source>включён Caps Lock</source>
        <translation>Caps Lock is on</translation>
    </message>
</context>
<context>
    <name>WeekSummaryView</name>
    <message>
        <source>быстрее и точнее</source>
        <translation>faster and more accurate</translation>
    </message>
    <message>
        <source>быстрее</source>
        <translation>faster</translation>
    </message>
    <message>
        <source>точнее</source>
        <translation>more accurate</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Лучше %1 %2 %3: %4</source>
        <translation>%2 %3 %1 better: %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;Неделя&lt;/b&gt;: последние 7 дней до этой минуты против 7 дней до них (занятия короче %1 %2 не в счёт)</source>
        <translation>&lt;b&gt;Week&lt;/b&gt;: the last 7 days up to this minute against the 7 days before them (practice shorter than %1 %2 does not count)</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>время занятий</source>
        <translation>practice time</translation>
    </message>
    <message>
        <source>занятий</source>
        <translation>sessions</translation>
    </message>
    <message>
        <source>эта неделя</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>прошлая</source>
        <translation>last week</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Клавиши сравниваются, когда занятия были в обе недели.</source>
        <translation>Keys are compared when there was practice in both weeks.</translation>
    </message>
    <message>
        <source>Ни одна клавиша, набранная в обе недели не меньше 20 раз, не стала заметно быстрее или точнее.</source>
        <translation>No key typed at least 20 times in both weeks became notably faster or more accurate.</translation>
    </message>
    <message>
        <source>Быстрее — среднее время хотя бы на %1 % меньше; точнее — доля промахов хотя бы на треть и на один процентный пункт меньше. Клавиша должна набираться не меньше 20 раз в каждую из недель.</source>
        <translation>Faster: the average time at least %1 % shorter; more accurate: the miss rate lower by at least a third and by one percentage point. A key must be typed at least 20 times in each of the weeks.</translation>
    </message>
</context>
<context>
    <name>WelcomeText</name>
    <message>
        <source>Здравствуй Уважаемый пользователь 
 Если ты читаешь это, то значит произошло одно из двух:
 1 - ты запустил программу в первый раз - тогда нажимай (зайти под именем..) и регистрируйся, пароль там необязателен
 2 - ты перетащил программу в новое место - тогда иди обратно и захвати там же файл tappalundo.ini 
Совет: Ты видишь выделенные клавиши - Туда ставь пальчики своих рук, всегда независимо от того в какой проге ты работаешь, только тогда ты сможешь добиться автоматизма 
Совет: не смотри на клавиатуру - буквы О и А или J и F имеют шероховатости - ты легко можешь расположить свои пальцы</source>
        <translation>Hello, dear user 
 If you are reading this, one of two things has happened:
 1 - you started the program for the first time - then press (sign in as..) and register, a password is optional there
 2 - you moved the program to a new place - then go back and take the file tappalundo.ini from there too 
Tip: You see the highlighted keys - Put your fingers there, always, whatever program you work in, only then will you type without thinking 
Tip: do not look at the keyboard - the keys F and J have bumps - you can easily place your fingers</translation>
    </message>
</context>
</TS>
