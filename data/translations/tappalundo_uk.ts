<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>--print-lesson: укажите курс и номер урока (--print-lesson ru 1, --print-lesson en 10) или adaptive</source>
        <translation>--print-lesson: вкажіть курс і номер уроку (--print-lesson ru 1, --print-lesson en 10) або adaptive</translation>
    </message>
    <message>
        <source>--export-history: укажите файл, например --export-history история.csv</source>
        <translation>--export-history: вкажіть файл, наприклад --export-history історія.csv</translation>
    </message>
    <message>
        <source>--class-setup: укажите базу данных, например --class-setup &quot;host=сервер dbname=tappalundo&quot; или --class-setup service=tappalundo</source>
        <translation>--class-setup: вкажіть базу даних, наприклад --class-setup &quot;host=сервер dbname=tappalundo&quot; або --class-setup service=tappalundo</translation>
    </message>
    <message>
        <source>--class-report: укажите файл, например --class-report класс.csv</source>
        <translation>--class-report: вкажіть файл, наприклад --class-report клас.csv</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Невідомий параметр: %1</translation>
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
        <translation>Використання: %1 [ПАРАМЕТР]
Клавіатурний тренажер TAPPALUNDO. Без параметрів відкриває вікно програми.

  --export-history ФАЙЛ.csv  записати історію занять профілю, який завантажується
                             під час запуску, у файл CSV (UTF-8; «-» — стандартний
                             вивід) і вийти, не відкриваючи вікна
  --print-drill              надрукувати вправу на слабкі клавіші цього профілю
                             (те, що дає F3) і вийти
  --print-lesson КУРС N      надрукувати урок N курсу (%2)
                             і вийти
  --print-lesson adaptive    надрукувати адаптивний урок цього профілю (те, що дає
                             F5) і вийти
  --class-setup РЯДОК        створити або оновити сховище класу в базі даних
                             PostgreSQL (рядок підключення libpq або
                             service=ІМ&apos;Я) і вийти
  --class-report ФАЙЛ.csv    записати звіт про учнів класів із сервера з
                             ClassServer у файл CSV («-» — стандартний вивід) і
                             вийти
  -h, --help                 показати цю довідку і вийти
</translation>
    </message>
    <message>
        <source>История занятий недоступна: CSV не записан.</source>
        <translation>Історія занять недоступна: CSV не записано.</translation>
    </message>
    <message>
        <source>Не удалось записать историю в стандартный вывод: %1</source>
        <translation>Не вдалося записати історію у стандартний вивід: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Не вдалося записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Нет профиля, который загружается при запуске программы.</source>
        <translation>Немає профілю, який завантажується під час запуску програми.</translation>
    </message>
    <message>
        <source>Истории занятий нет.</source>
        <translation>Історії занять немає.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>История ещё не начата.</source>
        <translation>Історію ще не розпочато.</translation>
    </message>
    <message>
        <source>Нет дисплея: окну программы нужен сеанс X11 или Wayland (переменная DISPLAY или WAYLAND_DISPLAY).
</source>
        <translation>Немає дисплея: вікну програми потрібен сеанс X11 або Wayland (змінна DISPLAY або WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>Папку программы нельзя изменять, поэтому настройки из файла «%1» перенесены в «%2». Теперь они хранятся там.</source>
        <translation>Теку програми не можна змінювати, тому налаштування з файлу «%1» перенесено до «%2». Тепер вони зберігаються там.</translation>
    </message>
    <message>
        <source>Файл настроек «%1» принадлежит другому пользователю, поэтому ваши настройки хранятся отдельно, в «%2».</source>
        <translation>Файл налаштувань «%1» належить іншому користувачеві, тому ваші налаштування зберігаються окремо, у «%2».</translation>
    </message>
</context>
</TS>
