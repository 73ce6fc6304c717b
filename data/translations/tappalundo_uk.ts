<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Пожелания и предложения?</source>
        <translation>Побажання і пропозиції?</translation>
    </message>
    <message>
        <source>Почтовая программа не открылась. Адрес %1 скопирован в буфер обмена: вставьте его в письмо.</source>
        <translation>Поштова програма не відкрилася. Адресу %1 скопійовано в буфер обміну: вставте її в лист.</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Текст для набора</source>
        <translation>Текст для набору</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>помилки</translation>
    </message>
</context>
<context>
    <name>Adaptive</name>
    <message>
        <source>Адаптивные уроки строятся по истории занятий: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>Адаптивні уроки будуються за історією занять: увійдіть під своїм іменем (меню «Увійти під іменем ...»).</translation>
    </message>
    <message>
        <source>Из открытых букв не составить ни одного слова: урок не получился.</source>
        <translation>З відкритих літер не скласти жодного слова: урок не вийшов.</translation>
    </message>
    <message>
        <source>Урок выполнен.</source>
        <translation>Урок виконано.</translation>
    </message>
    <message>
        <source>адаптивный урок: </source>
        <translation>адаптивний урок: </translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, далі: </translation>
    </message>
    <message>
        <source>набрана %1 %2 из %3</source>
        <translation>набрано %1 %2 з %3</translation>
    </message>
    <message>
        <source>%1 %2 из %3</source>
        <translation>%1 %2 з %3</translation>
    </message>
    <message>
        <source>скорость ещё не измерена</source>
        <translation>швидкість ще не виміряно</translation>
    </message>
    <message>
        <source>%1 зн/мин при нужных %2</source>
        <translation>%1 зн/хв при потрібних %2</translation>
    </message>
    <message>
        <source>Открыта новая буква: %1.</source>
        <translation>Відкрито нову літеру: %1.</translation>
    </message>
    <message>
        <source>Открыты все буквы курса.</source>
        <translation>Відкрито всі літери курсу.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держит: %2.</source>
        <translation>Наступну літеру «%1» тримає: %2.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат: %2.</source>
        <translation>Наступну літеру «%1» тримають: %2.</translation>
    </message>
    <message>
        <source>скорость: %1 зн/мин при нужных %2</source>
        <translation>швидкість: %1 зн/хв при потрібних %2</translation>
    </message>
    <message>
        <source>ошибки: %1 из %2 при допустимых %3</source>
        <translation>помилки: %1 з %2 при допустимих %3</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат %2 и %3.</source>
        <translation>Наступну літеру «%1» тримають %2 і %3.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держит %2.</source>
        <translation>Наступну літеру «%1» тримає %2.</translation>
    </message>
    <message>
        <source>Следующую букву «%1» держат %2.</source>
        <translation>Наступну літеру «%1» тримають %2.</translation>
    </message>
    <message>
        <source> зн/мин, %1 %, нажатий %2</source>
        <translation> зн/хв, %1 %, натискань %2</translation>
    </message>
    <message>
        <source> — пока нет слов с ней</source>
        <translation> — поки немає слів із нею</translation>
    </message>
    <message>
        <source> — освоена</source>
        <translation> — опановано</translation>
    </message>
    <message>
        <source> — держит следующую</source>
        <translation> — тримає наступну</translation>
    </message>
    <message>
        <source>дальше: </source>
        <translation>далі: </translation>
    </message>
</context>
<context>
    <name>AdaptiveStrip</name>
    <message>
        <source>Адаптивный урок. Открыты буквы: </source>
        <translation>Адаптивний урок. Відкрито літери: </translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, далі: </translation>
    </message>
    <message>
        <source>, новая буква: </source>
        <translation>, нова літера: </translation>
    </message>
    <message>
        <source>открыты: </source>
        <translation>відкрито: </translation>
    </message>
    <message>
        <source>   дальше: </source>
        <translation>   далі: </translation>
    </message>
</context>
<context>
    <name>ChartOrTable</name>
    <message>
        <source>Таблица</source>
        <translation>Таблиця</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>Хранилище класса уже в версии %1: ничего не изменено.</source>
        <translation>Сховище класу вже у версії %1: нічого не змінено.</translation>
    </message>
    <message>
        <source>Хранилище класса создано, версия %1: таблицы в схеме tappalundo, роли tappalundo_learner, tappalundo_teacher и tappalundo_class.</source>
        <translation>Сховище класу створено, версія %1: таблиці у схемі tappalundo, ролі tappalundo_learner, tappalundo_teacher і tappalundo_class.</translation>
    </message>
    <message>
        <source>Хранилище класса обновлено с версии %1 до версии %2.</source>
        <translation>Сховище класу оновлено з версії %1 до версії %2.</translation>
    </message>
    <message>
        <source>В файле настроек «%1» не указан сервер класса: нужен ключ ClassServer в разделе ROOT.</source>
        <translation>У файлі налаштувань «%1» не вказано сервер класу: потрібен ключ ClassServer у розділі ROOT.</translation>
    </message>
    <message>
        <source>
Отчёт не записан.</source>
        <translation>
Звіт не записано.</translation>
    </message>
    <message>
        <source>Не удалось записать отчёт в стандартный вывод: %1</source>
        <translation>Не вдалося записати звіт у стандартний вивід: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Не вдалося записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Учеников в отчёте: %1.</source>
        <translation>Учнів у звіті: %1.</translation>
    </message>
</context>
<context>
    <name>ClassModule</name>
    <message>
        <source>Сервер класса недоступен: не найден модуль %1.</source>
        <translation>Сервер класу недоступний: не знайдено модуль %1.</translation>
    </message>
</context>
<context>
    <name>ClassServer</name>
    <message>
        <source>Строка ClassServer не называет сервер класса: нужна строка подключения libpq (host=… dbname=…) или service=ИМЯ из pg_service.conf.</source>
        <translation>Рядок ClassServer не називає сервер класу: потрібен рядок підключення libpq (host=… dbname=…) або service=ІМ&apos;Я з pg_service.conf.</translation>
    </message>
    <message>
        <source>Сервер класса недоступен: нет сети или сервер не запущен.</source>
        <translation>Сервер класу недоступний: немає мережі або сервер не запущено.</translation>
    </message>
    <message>
        <source>Сервер класса не пустил вас: неверный пароль, нет такого пользователя или вход с этого компьютера не разрешён.</source>
        <translation>Сервер класу не пустив вас: неправильний пароль, немає такого користувача або вхід із цього комп&apos;ютера не дозволено.</translation>
    </message>
    <message>
        <source>На сервере класса нет такой базы данных.</source>
        <translation>На сервері класу немає такої бази даних.</translation>
    </message>
    <message>
        <source>Соединение с сервером класса прервалось.</source>
        <translation>З&apos;єднання із сервером класу перервалося.</translation>
    </message>
    <message>
        <source>В базе данных класса нет таблиц TAPPALUNDO: администратору нужно запустить tappalundo --class-setup.</source>
        <translation>У базі даних класу немає таблиць TAPPALUNDO: адміністраторові треба запустити tappalundo --class-setup.</translation>
    </message>
    <message>
        <source>Сервер класса не принял результаты.</source>
        <translation>Сервер класу не прийняв результати.</translation>
    </message>
    <message>
        <source>Сервер класса сообщил об ошибке.</source>
        <translation>Сервер класу повідомив про помилку.</translation>
    </message>
    <message>
        <source> Сообщение сервера: %1</source>
        <translation> Повідомлення сервера: %1</translation>
    </message>
</context>
<context>
    <name>ClassTableModel</name>
    <message>
        <source>не с чем сравнить: нет занятий на прошлой неделе или за последнее время</source>
        <translation>немає з чим порівняти: немає занять минулого тижня або останнім часом</translation>
    </message>
    <message>
        <source>без изменений</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source> на </source>
        <translation> на </translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Последнее
занятие</source>
        <translation>Останнє
заняття</translation>
    </message>
    <message>
        <source>Время
за неделю</source>
        <translation>Час
за тиждень</translation>
    </message>
    <message>
        <source>Упражнений
за неделю</source>
        <translation>Вправ
за тиждень</translation>
    </message>
    <message>
        <source>Урок курса
«%1»</source>
        <translation>Урок курсу
«%1»</translation>
    </message>
    <message>
        <source>Урок курса</source>
        <translation>Урок курсу</translation>
    </message>
    <message>
        <source>Скорость,
5 последних</source>
        <translation>Швидкість,
5 останніх</translation>
    </message>
    <message>
        <source>Ошибки,
5 последних</source>
        <translation>Помилки,
5 останніх</translation>
    </message>
    <message>
        <source>Скорость
к прошлой неделе</source>
        <translation>Швидкість
до минулого тижня</translation>
    </message>
    <message>
        <source>Ошибки
к прошлой неделе</source>
        <translation>Помилки
до минулого тижня</translation>
    </message>
    <message>
        <source>Слабые
клавиши</source>
        <translation>Слабкі
клавіші</translation>
    </message>
    <message>
        <source> симв/мин</source>
        <translation> симв/хв</translation>
    </message>
    <message>
        <source>не занимался</source>
        <translation>не займався</translation>
    </message>
    <message>
        <source>не начат</source>
        <translation>не розпочато</translation>
    </message>
    <message>
        <source>нет занятий</source>
        <translation>немає занять</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>вища</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>нижча</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>більше</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>менше</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Класс</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ученики класса</source>
        <translation>Учні класу</translation>
    </message>
    <message>
        <source>Упорядочить по</source>
        <translation>Упорядкувати за</translation>
    </message>
    <message>
        <source>по убыванию</source>
        <translation>за спаданням</translation>
    </message>
    <message>
        <source>Упорядочить по:</source>
        <translation>Упорядкувати за:</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Не удалось прочитать класс с сервера: %1</source>
        <translation>Не вдалося прочитати клас із сервера: %1</translation>
    </message>
    <message>
        <source>В ваших классах пока нет учеников.</source>
        <translation>У ваших класах поки немає учнів.</translation>
    </message>
    <message>
        <source>Учеников: %1. Щелчок или Enter на ученике открывает его статистику.</source>
        <translation>Учнів: %1. Клацання або Enter на учневі відкриває його статистику.</translation>
    </message>
    <message>
        <source>Загрузка статистики ученика %1…</source>
        <translation>Завантаження статистики учня %1…</translation>
    </message>
    <message>
        <source>Не удалось прочитать занятия ученика %1 с сервера: %2</source>
        <translation>Не вдалося прочитати заняття учня %1 із сервера: %2</translation>
    </message>
    <message>
        <source>Статистика — %1</source>
        <translation>Статистика — %1</translation>
    </message>
    <message>
        <source>Открыта статистика ученика %1.</source>
        <translation>Відкрито статистику учня %1.</translation>
    </message>
</context>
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
    <message>
        <source>Работа над ошибками: %1</source>
        <translation>Робота над помилками: %1</translation>
    </message>
    <message>
        <source>Из открытых букв не составить ни одного слова.</source>
        <translation>З відкритих літер не скласти жодного слова.</translation>
    </message>
    <message>
        <source>, новая буква: </source>
        <translation>, нова літера: </translation>
    </message>
    <message>
        <source>Нет курса «%1»: есть %2.</source>
        <translation>Немає курсу «%1»: є %2.</translation>
    </message>
    <message>
        <source>В курсе «%1» нет урока %2: уроки 1–%3.</source>
        <translation>У курсі «%1» немає уроку %2: уроки 1–%3.</translation>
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
  --print-lesson РОЗКЛАДКА digits|signs|mixed
                             надрукувати вправу на цифри, на знаки або на
                             російський текст з англійськими словами (ru, us …) і вийти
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
        <source>, цифры</source>
        <translation>, цифри</translation>
    </message>
    <message>
        <source>, знаки</source>
        <translation>, знаки</translation>
    </message>
    <message>
        <source>Нет раскладки «%1».</source>
        <translation>Немає розкладки «%1».</translation>
    </message>
</context>
<context>
    <name>Confusions</name>
    <message>
        <source>пробел</source>
        <translation>пробіл</translation>
    </message>
    <message>
        <source>вместо %1: %2</source>
        <translation>замість %1: %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>CourseMenu</name>
    <message>
        <source>Статистика (F2)</source>
        <translation>Статистика (F2)</translation>
    </message>
    <message>
        <source>Работа над ошибками (F3)</source>
        <translation>Робота над помилками (F3)</translation>
    </message>
    <message>
        <source>Адаптивный урок (F5)</source>
        <translation>Адаптивний урок (F5)</translation>
    </message>
    <message>
        <source>Цифры и знаки (F8)</source>
        <translation>Цифри та знаки (F8)</translation>
    </message>
    <message>
        <source>Смешанный текст (F9)</source>
        <translation>Змішаний текст (F9)</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>сдан</source>
        <translation>складено</translation>
    </message>
    <message>
        <source>не сдан</source>
        <translation>не складено</translation>
    </message>
    <message>
        <source>остановлен</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>много ошибок</source>
        <translation>багато помилок</translation>
    </message>
    <message>
        <source>отстал от темпа</source>
        <translation>відстав від темпу</translation>
    </message>
    <message>
        <source>набран</source>
        <translation>набрано</translation>
    </message>
    <message>
        <source>перенесён</source>
        <translation>перенесено</translation>
    </message>
    <message>
        <source>Урок</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Попыток</source>
        <translation>Спроб</translation>
    </message>
    <message>
        <source>Лучшая
скорость</source>
        <translation>Найкраща
швидкість</translation>
    </message>
    <message>
        <source>Лучшая:
ошибки</source>
        <translation>Найкраща:
помилки</translation>
    </message>
    <message>
        <source>Последняя
скорость</source>
        <translation>Остання
швидкість</translation>
    </message>
    <message>
        <source>Последняя:
ошибки</source>
        <translation>Остання:
помилки</translation>
    </message>
    <message>
        <source>Последняя:
итог</source>
        <translation>Остання:
підсумок</translation>
    </message>
    <message>
        <source>Впервые
сдан</source>
        <translation>Уперше
складено</translation>
    </message>
    <message>
        <source>Уроки курса</source>
        <translation>Уроки курсу</translation>
    </message>
    <message>
        <source>Буква</source>
        <translation>Літера</translation>
    </message>
    <message>
        <source>Открыта</source>
        <translation>Відкрито</translation>
    </message>
    <message>
        <source>Буквы адаптивных уроков</source>
        <translation>Літери адаптивних уроків</translation>
    </message>
    <message>
        <source>Курс «%1»; скорость в симв/мин.</source>
        <translation>Курс «%1»; швидкість у симв/хв.</translation>
    </message>
    <message>
        <source>Адаптивные уроки (F5) ещё не начаты.</source>
        <translation>Адаптивні уроки (F5) ще не розпочато.</translation>
    </message>
    <message>
        <source>Адаптивные уроки (F5): открыты буквы %1 (%2 из %3)</source>
        <translation>Адаптивні уроки (F5): відкрито літери %1 (%2 з %3)</translation>
    </message>
    <message>
        <source>, дальше: </source>
        <translation>, далі: </translation>
    </message>
    <message>
        <source>с начала</source>
        <translation>з початку</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Работа над ошибками строится по истории занятий: зайдите под своим именем (меню «Зайти под именем ...») и позанимайтесь.</source>
        <translation>Робота над помилками будується за історією занять: увійдіть під своїм іменем (меню «Увійти під іменем ...») і позаймайтеся.</translation>
    </message>
    <message>
        <source>Для работы над ошибками пока мало истории: наберите ещё около %1 знаков, и станет видно, какие клавиши даются труднее.</source>
        <translation>Для роботи над помилками поки замало історії: наберіть ще близько %1 знаків, і стане видно, які клавіші даються важче.</translation>
    </message>
    <message>
        <source>Слабых клавиш не видно: ни на одной клавише ошибок или задержек не бывает в полтора раза больше, чем обычно у вас. Упражнение не нужно, продолжайте уроки.</source>
        <translation>Слабких клавіш не видно: на жодній клавіші помилок або затримок не буває в півтора раза більше, ніж зазвичай у вас. Вправа не потрібна, продовжуйте уроки.</translation>
    </message>
    <message>
        <source>В пройденных уроках нет слов на слабые клавиши (%1): упражнение не составить.</source>
        <translation>У пройдених уроках немає слів на слабкі клавіші (%1): вправу не скласти.</translation>
    </message>
</context>
<context>
    <name>ErrorIndicator</name>
    <message>
        <source>ошибки</source>
        <translation>помилки</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Ошибок больше %1%</source>
        <translation>Помилок більше %1%</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source> мс</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> симв/мин</source>
        <translation> симв/хв</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>пробел</source>
        <translation>пробіл</translation>
    </message>
    <message>
        <source>меньше минуты</source>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>0 мин</source>
        <translation>0 хв</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>текстовые фйлы|*.txt</source>
        <translation>текстові файли|*.txt</translation>
    </message>
    <message>
        <source>В файле «%1» нет ни одного знака, который набирается на клавиатуре</source>
        <translation>У файлі «%1» немає жодного знака, який набирається на клавіатурі</translation>
    </message>
</context>
<context>
    <name>FingersPage</name>
    <message>
        <source>левый мизинец</source>
        <translation>лівий мізинець</translation>
    </message>
    <message>
        <source>левый безымянный</source>
        <translation>лівий безіменний</translation>
    </message>
    <message>
        <source>левый средний</source>
        <translation>лівий середній</translation>
    </message>
    <message>
        <source>левый указательный</source>
        <translation>лівий вказівний</translation>
    </message>
    <message>
        <source>большие</source>
        <translation>великі</translation>
    </message>
    <message>
        <source>правый указательный</source>
        <translation>правий вказівний</translation>
    </message>
    <message>
        <source>правый средний</source>
        <translation>правий середній</translation>
    </message>
    <message>
        <source>правый безымянный</source>
        <translation>правий безіменний</translation>
    </message>
    <message>
        <source>правый мизинец</source>
        <translation>правий мізинець</translation>
    </message>
    <message>
        <source>раз</source>
        <translation>разів</translation>
    </message>
    <message>
        <source>Доля промахов по пальцам</source>
        <translation>Частка промахів за пальцями</translation>
    </message>
    <message>
        <source>палец</source>
        <translation>палець</translation>
    </message>
    <message>
        <source>доля промахов</source>
        <translation>частка промахів</translation>
    </message>
    <message>
        <source>Таблица вместо диаграммы</source>
        <translation>Таблиця замість діаграми</translation>
    </message>
    <message>
        <source>клавиша</source>
        <translation>клавіша</translation>
    </message>
    <message>
        <source>сочетание</source>
        <translation>сполучення</translation>
    </message>
    <message>
        <source>время</source>
        <translation>час</translation>
    </message>
    <message>
        <source>промахи</source>
        <translation>промахи</translation>
    </message>
    <message>
        <source>Самые медленные клавиши</source>
        <translation>Найповільніші клавіші</translation>
    </message>
    <message>
        <source>Клавиши с частыми промахами</source>
        <translation>Клавіші з частими промахами</translation>
    </message>
    <message>
        <source>Самые медленные сочетания</source>
        <translation>Найповільніші сполучення</translation>
    </message>
    <message>
        <source>Сочетания с частыми промахами</source>
        <translation>Сполучення з частими промахами</translation>
    </message>
    <message>
        <source>к медиане</source>
        <translation>до медіани</translation>
    </message>
    <message>
        <source>заметно медленных нет</source>
        <translation>помітно повільних немає</translation>
    </message>
    <message>
        <source>В списках — не больше десяти, и только то, что набиралось не меньше %1 %2; заглавная и строчная буква — одна клавиша. Медленные клавиши — те, что хотя бы на %3 % медленнее медианы всех таких клавиш</source>
        <translation>У списках — не більше десяти, і лише те, що набиралося не менше %1 %2; велика й мала літера — одна клавіша. Повільні клавіші — ті, що хоча б на %3 % повільніші за медіану всіх таких клавіш</translation>
    </message>
    <message>
        <source>Смена раскладки между русскими и английскими словами: %1 %2</source>
        <translation>Зміна розкладки між російськими та англійськими словами: %1 %2</translation>
    </message>
    <message>
        <source>, в среднем %1</source>
        <translation>, у середньому %1</translation>
    </message>
    <message>
        <source> — в %1 раза дольше медианной клавиши (%2)</source>
        <translation> — у %1 раза довше за медіанну клавішу (%2)</translation>
    </message>
    <message>
        <source>%1 — время в %2 раза больше медианы</source>
        <translation>%1 — час у %2 раза більший за медіану</translation>
    </message>
    <message>
        <source>%1 — промахов в %2 раза больше медианы</source>
        <translation>%1 — промахів у %2 раза більше за медіану</translation>
    </message>
    <message>
        <source>медиана сочетаний: %1, промахов %2</source>
        <translation>медіана сполучень: %1, промахів %2</translation>
    </message>
    <message>
        <source>Слабых сочетаний не видно (%1).</source>
        <translation>Слабких сполучень не видно (%1).</translation>
    </message>
    <message>
        <source>Слабые сочетания (%1): %2.</source>
        <translation>Слабкі сполучення (%1): %2.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Статистика ведётся для каждого профиля: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>Статистика ведеться для кожного профілю: увійдіть під своїм іменем (меню «Увійти під іменем ...»).</translation>
    </message>
    <message>
        <source>История занятий не ведётся: её файл недоступен.</source>
        <translation>Історія занять не ведеться: її файл недоступний.</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Диск заполнен: в историю занятий (файл %1) ничего не записать. Освободите место на диске.</source>
        <translation>Диск заповнено: до історії занять (файл %1) нічого не записати. Звільніть місце на диску.</translation>
    </message>
    <message>
        <source>Файл истории %1 занят: в него долго пишет другая копия программы. Закройте её или подождите.</source>
        <translation>Файл історії %1 зайнятий: до нього довго пише інша копія програми. Закрийте її або зачекайте.</translation>
    </message>
    <message>
        <source>Папка файла истории %1 доступна только для чтения. Разрешите запись в неё.</source>
        <translation>Тека файлу історії %1 доступна лише для читання. Дозвольте запис до неї.</translation>
    </message>
    <message>
        <source>Файл истории %1 (или файл рядом с ним) доступен только для чтения. Разрешите запись в него.</source>
        <translation>Файл історії %1 (або файл поруч із ним) доступний лише для читання. Дозвольте запис до нього.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл истории %1. Проверьте, что его папка есть и в неё можно писать.</source>
        <translation>Не вдалося відкрити файл історії %1. Перевірте, що його тека існує і до неї можна писати.</translation>
    </message>
    <message>
        <source>Нет доступа к файлу истории %1. Проверьте права на файл и его папку.</source>
        <translation>Немає доступу до файлу історії %1. Перевірте права на файл і його теку.</translation>
    </message>
    <message>
        <source>Файл истории %1 не удалось прочитать или записать: ошибка диска. Проверьте диск.</source>
        <translation>Файл історії %1 не вдалося прочитати або записати: помилка диска. Перевірте диск.</translation>
    </message>
    <message>
        <source>Файл истории %1 повреждён.</source>
        <translation>Файл історії %1 пошкоджено.</translation>
    </message>
    <message>
        <source>Ошибка файла истории %1.</source>
        <translation>Помилка файлу історії %1.</translation>
    </message>
    <message>
        <source> Сообщение системы: %1.</source>
        <translation> Повідомлення системи: %1.</translation>
    </message>
    <message>
        <source>(в памяти)</source>
        <translation>(у пам&apos;яті)</translation>
    </message>
    <message>
        <source>Файл истории записан более новой версией программы; история не ведётся.</source>
        <translation>Файл історії записано новішою версією програми; історія не ведеться.</translation>
    </message>
    <message>
        <source>Файл истории принадлежит другой программе.</source>
        <translation>Файл історії належить іншій програмі.</translation>
    </message>
    <message>
        <source>Файл истории «%1» держит открытым другая копия программы в режиме, который в сетевой папке не работает: закройте её, и история продолжится.</source>
        <translation>Файл історії «%1» тримає відкритим інша копія програми в режимі, який у мережевій теці не працює: закрийте її, і історія продовжиться.</translation>
    </message>
    <message>
        <source>Файл истории «%1» повреждён, а переименовать его не удалось: история не ведётся. Разрешите запись в его папку. Сообщение системы: %2.</source>
        <translation>Файл історії «%1» пошкоджено, а перейменувати його не вдалося: історія не ведеться. Дозвольте запис до його теки. Повідомлення системи: %2.</translation>
    </message>
    <message>
        <source>Файл истории повреждён; он сохранён как %1 и начат новый.</source>
        <translation>Файл історії пошкоджено; його збережено як %1 і розпочато новий.</translation>
    </message>
</context>
<context>
    <name>HistorySink</name>
    <message>
        <source>История снова доступна: все отложенные занятия (%1) записаны в неё.</source>
        <translation>Історія знову доступна: усі відкладені заняття (%1) записано до неї.</translation>
    </message>
    <message>
        <source>Занятия, которые не удалось записать в прошлый раз (%1), теперь записаны в историю.</source>
        <translation>Заняття, які не вдалося записати минулого разу (%1), тепер записано в історію.</translation>
    </message>
    <message>
        <source>

Занятие не записано в историю, но не потеряно: программа хранит его и запишет, как только история снова станет доступна (она пробует в конце каждого занятия).</source>
        <translation>

Заняття не записано в історію, але не втрачено: програма зберігає його і запише, щойно історія знову стане доступною (вона пробує наприкінці кожного заняття).</translation>
    </message>
    <message>
        <source> Не закрывайте программу до тех пор: сохранить его на диске тоже не удалось.</source>
        <translation> Не закривайте програму доти: зберегти його на диску теж не вдалося.</translation>
    </message>
</context>
<context>
    <name>KeyCap</name>
    <message>
        <source>пробел</source>
        <translation>пробіл</translation>
    </message>
</context>
<context>
    <name>KeyFiguresBar</name>
    <message>
        <source>за всё время</source>
        <translation>за весь час</translation>
    </message>
    <message>
        <source>за 30 дней</source>
        <translation>за 30 днів</translation>
    </message>
    <message>
        <source>за 7 дней</source>
        <translation>за 7 днів</translation>
    </message>
    <message>
        <source>Период:</source>
        <translation>Період:</translation>
    </message>
</context>
<context>
    <name>KeyHeatMap</name>
    <message>
        <source>Клавиша «%1»</source>
        <translation>Клавіша «%1»</translation>
    </message>
    <message>
        <source>
За этот период не набиралась</source>
        <translation>
За цей період не набиралася</translation>
    </message>
    <message>
        <source>
Набиралась: %1 %2</source>
        <translation>
Набиралася: %1 %2</translation>
    </message>
    <message>
        <source>
Промахов: %1</source>
        <translation>
Промахів: %1</translation>
    </message>
    <message>
        <source>
Доля промахов: %1</source>
        <translation>
Частка промахів: %1</translation>
    </message>
    <message>
        <source>
Среднее время: %1</source>
        <translation>
Середній час: %1</translation>
    </message>
    <message>
        <source>
На %1 % медленнее медианы (%2)</source>
        <translation>
На %1 % повільніше за медіану (%2)</translation>
    </message>
    <message>
        <source>
На %1 % быстрее медианы (%2)</source>
        <translation>
На %1 % швидше за медіану (%2)</translation>
    </message>
    <message>
        <source>
Как медиана (%1)</source>
        <translation>
Як медіана (%1)</translation>
    </message>
    <message>
        <source>не набиралась</source>
        <translation>не набиралася</translation>
    </message>
    <message>
        <source> % и больше</source>
        <translation> % і більше</translation>
    </message>
    <message>
        <source>медиана и быстрее</source>
        <translation>медіана і швидше</translation>
    </message>
    <message>
        <source> % и медленнее</source>
        <translation> % і повільніше</translation>
    </message>
    <message>
        <source>Доля промахов:</source>
        <translation>Частка промахів:</translation>
    </message>
    <message>
        <source>Время к медиане (%1):</source>
        <translation>Час до медіани (%1):</translation>
    </message>
    <message>
        <source>Время к медиане:</source>
        <translation>Час до медіани:</translation>
    </message>
    <message>
        <source>после «%1» — %2</source>
        <translation>після «%1» — %2</translation>
    </message>
    <message>
        <source>Медленнее всего: %1</source>
        <translation>Найповільніше: %1</translation>
    </message>
</context>
<context>
    <name>KeyPanels</name>
    <message>
        <source>Сюда ставить левую руку</source>
        <translation>Сюди ставити ліву руку</translation>
    </message>
    <message>
        <source>Сюда ставить правую руку</source>
        <translation>Сюди ставити праву руку</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Промахи</source>
        <translation>Промахи</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Цвет клавиш:</source>
        <translation>Колір клавіш:</translation>
    </message>
    <message>
        <source>Клавиши: промахи и время</source>
        <translation>Клавіші: промахи і час</translation>
    </message>
    <message>
        <source>клавиша</source>
        <translation>клавіша</translation>
    </message>
    <message>
        <source>набиралась</source>
        <translation>набиралася</translation>
    </message>
    <message>
        <source>промахов</source>
        <translation>промахів</translation>
    </message>
    <message>
        <source>доля промахов</source>
        <translation>частка промахів</translation>
    </message>
    <message>
        <source>среднее время</source>
        <translation>середній час</translation>
    </message>
    <message>
        <source>к медиане</source>
        <translation>до медіани</translation>
    </message>
    <message>
        <source>Таблица вместо клавиатуры</source>
        <translation>Таблиця замість клавіатури</translation>
    </message>
    <message>
        <source>Наведите указатель на клавишу, чтобы увидеть её цифры.</source>
        <translation>Наведіть вказівник на клавішу, щоб побачити її цифри.</translation>
    </message>
    <message>
        <source> Медиана — середина средних времён клавиш, набранных не меньше 20 раз.</source>
        <translation> Медіана — середина середніх часів клавіш, набраних не менше 20 разів.</translation>
    </message>
    <message>
        <source> Для сравнения с медианой клавиши должны набираться не меньше 20 раз.</source>
        <translation> Для порівняння з медіаною клавіші мають набиратися не менше 20 разів.</translation>
    </message>
    <message>
        <source>Чаще всего путаются: %1.</source>
        <translation>Найчастіше плутаються: %1.</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>Русская раскладка</source>
        <translation>Російська розкладка</translation>
    </message>
    <message>
        <source>Переключите раскладку на русскую</source>
        <translation>Перемкніть розкладку на російську</translation>
    </message>
    <message>
        <source>русская раскладка выключена</source>
        <translation>російську розкладку вимкнено</translation>
    </message>
    <message>
        <source>Украинская раскладка</source>
        <translation>Українська розкладка</translation>
    </message>
    <message>
        <source>Переключите раскладку на украинскую</source>
        <translation>Перемкніть розкладку на українську</translation>
    </message>
    <message>
        <source>украинская раскладка выключена</source>
        <translation>українську розкладку вимкнено</translation>
    </message>
    <message>
        <source>Английская (US)</source>
        <translation>Англійська (US)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую</source>
        <translation>Перемкніть розкладку на англійську</translation>
    </message>
    <message>
        <source>английская раскладка выключена</source>
        <translation>англійську розкладку вимкнено</translation>
    </message>
    <message>
        <source>Английская (Dvorak)</source>
        <translation>Англійська (Dvorak)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую Dvorak</source>
        <translation>Перемкніть розкладку на англійську Dvorak</translation>
    </message>
    <message>
        <source>английская раскладка Dvorak выключена</source>
        <translation>англійську розкладку Dvorak вимкнено</translation>
    </message>
    <message>
        <source>Английская (Colemak)</source>
        <translation>Англійська (Colemak)</translation>
    </message>
    <message>
        <source>Переключите раскладку на английскую Colemak</source>
        <translation>Перемкніть розкладку на англійську Colemak</translation>
    </message>
    <message>
        <source>английская раскладка Colemak выключена</source>
        <translation>англійську розкладку Colemak вимкнено</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>у вас не может быть больше уроков</source>
        <translation>у вас не може бути більше уроків</translation>
    </message>
    <message>
        <source>Поздравляю вы продвинулись на следующий уровень.</source>
        <translation>Вітаю, ви перейшли на наступний рівень.</translation>
    </message>
    <message>
        <source>
Ваша скорость печати составила: %1 симв/мин.
Процент ошибок составил: %2%</source>
        <translation>
Ваша швидкість друку склала: %1 симв/хв.
Відсоток помилок склав: %2%</translation>
    </message>
    <message>
        <source>Хорошо</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>-------&gt;урок:</source>
        <translation>-------&gt;урок:</translation>
    </message>
    <message>
        <source>-------&gt;%1, урок:</source>
        <translation>-------&gt;%1, урок:</translation>
    </message>
    <message>
        <source>Курс выбирается для профиля: зайдите под своим именем (меню «Зайти под именем ...»).</source>
        <translation>Курс обирається для профілю: увійдіть під своїм іменем (меню «Увійти під іменем ...»).</translation>
    </message>
    <message>
        <source>Очень жаль, но ваша скорость печати меньше %1 зн. Попробуйте еще раз</source>
        <translation>Дуже шкода, але ваша швидкість друку менша за %1 зн. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Очень жаль, но у вас больше %1% ошибок. Попробуйте еще раз</source>
        <translation>Дуже шкода, але у вас більше %1% помилок. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>-------&gt;работа над ошибками</source>
        <translation>-------&gt;робота над помилками</translation>
    </message>
    <message>
        <source>Упражнение выполнено.</source>
        <translation>Вправу виконано.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>симв/мин</source>
        <translation>симв/хв</translation>
    </message>
    <message>
        <source>Здесь устанавливай скорость которую ты хочешь добиться</source>
        <translation>Тут установи швидкість, якої ти хочеш досягти</translation>
    </message>
    <message>
        <source>мин 50</source>
        <translation>мін 50</translation>
    </message>
    <message>
        <source>скорость печати</source>
        <translation>швидкість друку</translation>
    </message>
    <message>
        <source>Ctrl+Вверх, Ctrl+Вниз</source>
        <translation>Ctrl+Вгору, Ctrl+Вниз</translation>
    </message>
    <message>
        <source>Здесь процент ошибок который надо избежать</source>
        <translation>Тут відсоток помилок, якого треба уникнути</translation>
    </message>
    <message>
        <source>количество ошибок </source>
        <translation>кількість помилок </translation>
    </message>
    <message>
        <source>макс 30%</source>
        <translation>макс 30%</translation>
    </message>
    <message>
        <source>количество ошибок</source>
        <translation>кількість помилок</translation>
    </message>
    <message>
        <source>Ctrl+Вправо, Ctrl+Влево</source>
        <translation>Ctrl+Вправо, Ctrl+Вліво</translation>
    </message>
    <message>
        <source>Статистика (F2)</source>
        <translation>Статистика (F2)</translation>
    </message>
    <message>
        <source>Печать из файла</source>
        <translation>Друк із файлу</translation>
    </message>
    <message>
        <source>Зайти под именем ...</source>
        <translation>Увійти під іменем ...</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Класс: ученики ваших классов (F7)</source>
        <translation>Клас: учні ваших класів (F7)</translation>
    </message>
    <message>
        <source>Загрузить текст из файла (Ctrl+O)</source>
        <translation>Завантажити текст із файлу (Ctrl+O)</translation>
    </message>
    <message>
        <source>Зайти под именем ... (Ctrl+U)</source>
        <translation>Увійти під іменем ... (Ctrl+U)</translation>
    </message>
    <message>
        <source>СТОП (Ctrl+S)</source>
        <translation>СТОП (Ctrl+S)</translation>
    </message>
    <message>
        <source>О программе (F1)</source>
        <translation>Про програму (F1)</translation>
    </message>
    <message>
        <source>Выход (Ctrl+Q)</source>
        <translation>Вихід (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Крупнее окно не поместится на экране: увеличение %1 %</source>
        <translation>Більше вікно не поміститься на екрані: збільшення %1 %</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Ждут отправки в класс: %1</source>
        <translation>Чекають надсилання до класу: %1</translation>
    </message>
</context>
<context>
    <name>Pacer</name>
    <message>
        <source>Начнем сначала!!!</source>
        <translation>Почнімо спочатку!!!</translation>
    </message>
</context>
<context>
    <name>Plural</name>
    <message>
        <source>раза|раз|раз</source>
        <translation>разу|разів|разів</translation>
    </message>
    <message>
        <source>раз|раза|раз</source>
        <translation>раз|рази|разів</translation>
    </message>
    <message>
        <source>символа|символов|символов</source>
        <translation>символу|символів|символів</translation>
    </message>
    <message>
        <source>стала|стали|стали</source>
        <translation>Покращилася|Покращилися|Покращилися</translation>
    </message>
    <message>
        <source>клавиша|клавиши|клавиш</source>
        <translation>клавіша|клавіші|клавіш</translation>
    </message>
    <message>
        <source>ошибка|ошибки|ошибок</source>
        <translation>помилка|помилки|помилок</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>цифры</source>
        <translation>цифри</translation>
    </message>
    <message>
        <source>знаки</source>
        <translation>знаки</translation>
    </message>
    <message>
        <source>русский и английский</source>
        <translation>російська та англійська</translation>
    </message>
    <message>
        <source>Для этой раскладки упражнения не получилось: в ней нет таких знаков.</source>
        <translation>Для цієї розкладки вправи не вийшло: у ній немає таких знаків.</translation>
    </message>
    <message>
        <source>украинский и английский</source>
        <translation>українська та англійська</translation>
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
<context>
    <name>ProgressPage</name>
    <message>
        <source>Все занятия</source>
        <translation>Усі заняття</translation>
    </message>
    <message>
        <source>Уроки курса</source>
        <translation>Уроки курсу</translation>
    </message>
    <message>
        <source>Один урок</source>
        <translation>Один урок</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Тренировки слабых клавиш</source>
        <translation>Тренування слабких клавіш</translation>
    </message>
    <message>
        <source>урок </source>
        <translation>урок </translation>
    </message>
    <message>
        <source>Показать:</source>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Требуемая: %1</source>
        <translation>Потрібна: %1</translation>
    </message>
    <message>
        <source>симв/мин</source>
        <translation>симв/хв</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Допустимо: %1 %</source>
        <translation>Допустимо: %1 %</translation>
    </message>
    <message>
        <source>% ошибок</source>
        <translation>% помилок</translation>
    </message>
    <message>
        <source>Требуемая скорость — %1, допустимая доля ошибок — %2 %. Сверху — последние занятия.</source>
        <translation>Потрібна швидкість — %1, допустима частка помилок — %2 %. Угорі — останні заняття.</translation>
    </message>
    <message>
        <source>Занятия: скорость и ошибки</source>
        <translation>Заняття: швидкість і помилки</translation>
    </message>
    <message>
        <source>дата и время</source>
        <translation>дата і час</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>помилки</translation>
    </message>
    <message>
        <source>Таблица вместо графиков</source>
        <translation>Таблиця замість графіків</translation>
    </message>
    <message>
        <source>среднее за день</source>
        <translation>середнє за день</translation>
    </message>
    <message>
        <source>Занятий такого рода ещё не было.</source>
        <translation>Занять такого роду ще не було.</translation>
    </message>
    <message>
        <source>Занятий короче %1 %2: %3; на графиках их нет, в CSV они есть.</source>
        <translation>Занять, коротших за %1 %2: %3; на графіках їх немає, у CSV вони є.</translation>
    </message>
    <message>
        <source>Результатов, перенесённых без даты из прежних версий: %1; на графиках их нет.</source>
        <translation>Результатів, перенесених без дати з попередніх версій: %1; на графіках їх немає.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>На месте файла настроек «%1» не обычный файл (папка, канал или устройство): настройки в нём храниться не могут. Переименуйте или уберите его, и программа заведёт новый файл настроек.</source>
        <translation>На місці файлу налаштувань «%1» не звичайний файл (тека, канал або пристрій): налаштування в ньому зберігатися не можуть. Перейменуйте або приберіть його, і програма створить новий файл налаштувань.</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>Вы должны ввести свое имя</source>
        <translation>Ви маєте ввести своє імʼя</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>Создается новый пользователь.</source>
        <translation>Створюється новий користувач.</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Повідомлення</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Зайти под именем</source>
        <translation>Увійти під іменем</translation>
    </message>
    <message>
        <source>ВАШЕ ИМЯ</source>
        <translation>ВАШЕ ІМʼЯ</translation>
    </message>
    <message>
        <source>ПАРОЛЬ</source>
        <translation>ПАРОЛЬ</translation>
    </message>
    <message>
        <source>Загружать при запуске программы</source>
        <translation>Завантажувати під час запуску програми</translation>
    </message>
    <message>
        <source>Знак «%1» нельзя использовать в имени и пароле. Уберите его, пожалуйста.</source>
        <translation>Знак «%1» не можна використовувати в імені й паролі. Приберіть його, будь ласка.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>пробел</source>
        <translation>пробіл</translation>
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
        <translation>кома</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>крапка</translation>
    </message>
    <message>
        <source>дефис</source>
        <translation>дефіс</translation>
    </message>
    <message>
        <source>тире</source>
        <translation>тире</translation>
    </message>
    <message>
        <source>восклицательный знак</source>
        <translation>знак оклику</translation>
    </message>
    <message>
        <source>вопросительный знак</source>
        <translation>знак питання</translation>
    </message>
    <message>
        <source>двоеточие</source>
        <translation>двокрапка</translation>
    </message>
    <message>
        <source>точка с запятой</source>
        <translation>крапка з комою</translation>
    </message>
    <message>
        <source>кавычка</source>
        <translation>лапка</translation>
    </message>
    <message>
        <source>апостроф</source>
        <translation>апостроф</translation>
    </message>
    <message>
        <source>открывающая кавычка</source>
        <translation>відкривна лапка</translation>
    </message>
    <message>
        <source>закрывающая кавычка</source>
        <translation>закривна лапка</translation>
    </message>
    <message>
        <source>открывающая скобка</source>
        <translation>відкривна дужка</translation>
    </message>
    <message>
        <source>закрывающая скобка</source>
        <translation>закривна дужка</translation>
    </message>
    <message>
        <source>косая черта</source>
        <translation>скісна риска</translation>
    </message>
    <message>
        <source>обратная косая черта</source>
        <translation>обернена скісна риска</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>зірочка</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>равно</source>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>процент</source>
        <translation>відсоток</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>подчёркивание</source>
        <translation>підкреслення</translation>
    </message>
    <message>
        <source>собака</source>
        <translation>равлик</translation>
    </message>
    <message>
        <source>решётка</source>
        <translation>решітка</translation>
    </message>
    <message>
        <source>амперсанд</source>
        <translation>амперсанд</translation>
    </message>
    <message>
        <source>доллар</source>
        <translation>долар</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>менше</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>більше</translation>
    </message>
    <message>
        <source>открывающая квадратная скобка</source>
        <translation>відкривна квадратна дужка</translation>
    </message>
    <message>
        <source>закрывающая квадратная скобка</source>
        <translation>закривна квадратна дужка</translation>
    </message>
    <message>
        <source>заглавная %1</source>
        <translation>велика %1</translation>
    </message>
    <message>
        <source>нужно %1</source>
        <translation>потрібно %1</translation>
    </message>
    <message>
        <source>ошибок %1 из %2 допустимых</source>
        <translation>помилок %1 з %2 допустимих</translation>
    </message>
    <message>
        <source>урок:</source>
        <translation>урок:</translation>
    </message>
    <message>
        <source>урок </source>
        <translation>урок </translation>
    </message>
</context>
<context>
    <name>Standing</name>
    <message>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>медленнее большинства</source>
        <translation>повільніше за більшість</translation>
    </message>
    <message>
        <source>как у большинства, ниже среднего</source>
        <translation>як у більшості, нижче за середнє</translation>
    </message>
    <message>
        <source>как у большинства, выше среднего</source>
        <translation>як у більшості, вище за середнє</translation>
    </message>
    <message>
        <source>быстрее большинства</source>
        <translation>швидше за більшість</translation>
    </message>
    <message>
        <source>Вы: %1 знаков в минуту (около %2 слов) — %3</source>
        <translation>Ви: %1 знаків за хвилину (близько %2 слів) — %3</translation>
    </message>
    <message>
        <source>; ошибок %1 % — меньше, чем %2 %</source>
        <translation>; помилок %1 % — менше, ніж %2 %</translation>
    </message>
    <message>
        <source>; ошибок %1 % — не меньше, чем %2 %</source>
        <translation>; помилок %1 % — не менше, ніж %2 %</translation>
    </message>
    <message>
        <source>Взрослые в среднем набирают около %1 слов в минуту (около %2 знаков), большинство — от %3 до %4 слов; у трёх из пяти ошибок меньше %5 %. Это английский текст, который переписывали 168 000 добровольцев, сами пришедших на сайт с тестом (136 миллионов нажатий; Dhakal и др., CHI 2018); слово — пять знаков, ошибки — знаки, оставленные неверными.</source>
        <translation>Дорослі в середньому набирають близько %1 слів за хвилину (близько %2 знаків), більшість — від %3 до %4 слів; у трьох із п&apos;яти помилок менше %5 %. Це англійський текст, який переписували 168 000 добровольців, що самі прийшли на сайт із тестом (136 мільйонів натискань; Dhakal та ін., CHI 2018); слово — п&apos;ять знаків, помилки — знаки, залишені неправильними.</translation>
    </message>
    <message>
        <source> Это взрослые; для ребёнка мерило — цель, которую ставит учитель: сейчас не меньше %1 знаков в минуту и не больше %2 % ошибок.</source>
        <translation> Це дорослі; для дитини мірило — мета, яку ставить учитель: зараз не менше %1 знаків на хвилину і не більше %2 % помилок.</translation>
    </message>
    <message>
        <source> Вы её достигаете.</source>
        <translation> Ви її досягаєте.</translation>
    </message>
    <message>
        <source> Вы до неё пока не дотягиваете.</source>
        <translation> Ви до неї поки не дотягуєте.</translation>
    </message>
</context>
<context>
    <name>StatisticsModule</name>
    <message>
        <source>Окно статистики не найдено: нет модуля %1.
%2</source>
        <translation>Вікно статистики не знайдено: немає модуля %1.
%2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Пользователь: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Користувач: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Скорость и ошибки</source>
        <translation>Швидкість і помилки</translation>
    </message>
    <message>
        <source>Клавиатура</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Пальцы и сочетания</source>
        <translation>Пальці та сполучення</translation>
    </message>
    <message>
        <source>Курс</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Не удалось прочитать историю: %1</source>
        <translation>Не вдалося прочитати історію: %1</translation>
    </message>
    <message>
        <source>Тренировать слабые клавиши</source>
        <translation>Тренувати слабкі клавіші</translation>
    </message>
    <message>
        <source>Сохранить в CSV…</source>
        <translation>Зберегти в CSV…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2</source>
        <translation>Не вдалося зберегти файл «%1»: %2</translation>
    </message>
    <message>
        <source>Сохранить историю в CSV</source>
        <translation>Зберегти історію в CSV</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv);;Все файлы (*)</source>
        <translation>Таблиці CSV (*.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>История сохранена в «%1».</source>
        <translation>Історію збережено в «%1».</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Не вдалося відкрити файл «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл</source>
        <translation>«%1» — це тека, а не файл</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл, его не напечатать</source>
        <translation>«%1» — не звичайний файл, його не надрукувати</translation>
    </message>
    <message>
        <source>Файл «%1» больше 16 МБ, такой текст не напечатать</source>
        <translation>Файл «%1» більший за 16 МБ, такий текст не надрукувати</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation>Не вдалося прочитати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не текст, а двоичные данные; его не напечатать</source>
        <translation>Файл «%1» — не текст, а двійкові дані; його не надрукувати</translation>
    </message>
    <message>
        <source>Файл «%1» пуст, печатать нечего</source>
        <translation>Файл «%1» порожній, друкувати нічого</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>Вы набирали текст со скоростью: %1 симв/мин.</source>
        <translation>Ви набирали текст зі швидкістю: %1 симв/хв.</translation>
    </message>
</context>
<context>
    <name>TypingHint</name>
    <message>
        <source>Раскладка «%1» здесь не нарисована</source>
        <translation>Розкладку «%1» тут не намальовано</translation>
    </message>
    <message>
        <source>Выключите Caps Lock</source>
        <translation>Вимкніть Caps Lock</translation>
    </message>
    <message>
        <source>Зайдите под своим именем (меню «Зайти под именем ...») или откройте файл</source>
        <translation>Увійдіть під своїм іменем (меню «Увійти під іменем ...») або відкрийте файл</translation>
    </message>
    <message>
        <source>включён Caps Lock</source>
        <translation>увімкнено Caps Lock</translation>
    </message>
</context>
<context>
    <name>WeekSummaryView</name>
    <message>
        <source>быстрее и точнее</source>
        <translation>швидше і точніше</translation>
    </message>
    <message>
        <source>быстрее</source>
        <translation>швидше</translation>
    </message>
    <message>
        <source>точнее</source>
        <translation>точніше</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>Лучше %1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>&lt;b&gt;Неделя&lt;/b&gt;: последние 7 дней до этой минуты против 7 дней до них (занятия короче %1 %2 не в счёт)</source>
        <translation>&lt;b&gt;Тиждень&lt;/b&gt;: останні 7 днів до цієї хвилини проти 7 днів перед ними (заняття, коротші за %1 %2, не враховуються)</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>помилки</translation>
    </message>
    <message>
        <source>время занятий</source>
        <translation>час занять</translation>
    </message>
    <message>
        <source>занятий</source>
        <translation>занять</translation>
    </message>
    <message>
        <source>эта неделя</source>
        <translation>цей тиждень</translation>
    </message>
    <message>
        <source>прошлая</source>
        <translation>минулий</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Тиждень</translation>
    </message>
    <message>
        <source>Клавиши сравниваются, когда занятия были в обе недели.</source>
        <translation>Клавіші порівнюються, коли заняття були в обидва тижні.</translation>
    </message>
    <message>
        <source>Ни одна клавиша, набранная в обе недели не меньше 20 раз, не стала заметно быстрее или точнее.</source>
        <translation>Жодна клавіша, набрана в обидва тижні не менше 20 разів, не стала помітно швидшою чи точнішою.</translation>
    </message>
    <message>
        <source>Быстрее — среднее время хотя бы на %1 % меньше; точнее — доля промахов хотя бы на треть и на один процентный пункт меньше. Клавиша должна набираться не меньше 20 раз в каждую из недель.</source>
        <translation>Швидше — середній час хоча б на %1 % менший; точніше — частка промахів хоча б на третину й на один відсотковий пункт менша. Клавіша має набиратися не менше 20 разів у кожен із тижнів.</translation>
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
        <translation>Вітаю, шановний користувачу 
 Якщо ти читаєш це, значить сталося одне з двох:
 1 - ти запустив програму вперше - тоді натискай (увійти під іменем..) і реєструйся, пароль там необов&apos;язковий
 2 - ти переніс програму в нове місце - тоді повертайся і візьми там же файл tappalundo.ini 
Порада: Ти бачиш виділені клавіші - Туди став пальці своїх рук, завжди, незалежно від того, у якій програмі ти працюєш, тільки тоді ти зможеш досягти автоматизму 
Порада: не дивися на клавіатуру - літери О і А або J і F мають виступи - ти легко можеш розташувати свої пальці</translation>
    </message>
</context>
</TS>
