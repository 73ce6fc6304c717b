// The cost of one correct keystroke through the run engine, the real Qt text area and the real
// key caps, with the paint that follows it, on a lesson-sized text and on a 5 MB text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app/tform1.h"
#include "fakes/fakes.h"
#include "fakes/temp_dir.h"
#include "qt/key_cap.h"
#include "qt/qt_text_area.h"
#include "qt/text_view.h"

namespace {

std::string MakeText(std::size_t size) {
    // Lines of about 60 characters, like prose.
    const std::string line = "the quick brown fox jumps over the lazy dog and runs far away";
    std::string text;
    text.reserve(size + line.size() + 1);
    while (text.size() < size) {
        text += line;
        text += '\n';
    }
    text.resize(size);
    return text;
}

void Keystroke(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string text = MakeText(size);
    TempDir dir;
    WriteFile(dir / "t.ini", "[ROOT]\nfirst=1\n");
    QWidget client;
    client.setFixedSize(729, 449);
    auto* view = new TextView(&client);
    view->setGeometry(24, 8, 681, 145);
    QtKeyPanels keys(&client);
    client.show();
    QtTextArea memo(view);
    FakeScrollBar sb1(0, 150), sb2(0, 30);
    FakeLabel lspeed, lerrors;
    FakeMenuItem n3, stop, n4;
    FakeTimer timer;
    FakeLayout layout;
    FakeWindow window;
    FakeDialogs dialogs;
    FakeSignInDialog signIn;
    FakeSound sound;
    FakeClock clock;
    TForm1 form(TForm1Controls{.Memo1 = memo,
                               .ScrollBar1 = sb1,
                               .ScrollBar2 = sb2,
                               .Lspeed = lspeed,
                               .Lerrors = lerrors,
                               .N3 = n3,
                               .Stop = stop,
                               .N4 = n4,
                               .Timer1 = timer,
                               .keys = keys,
                               .layout = layout,
                               .window = window,
                               .dialogs = dialogs,
                               .PasswordDlg = signIn,
                               .sound = sound,
                               .clock = clock,
                               .decimalSeparator = ',',
                               .settingsPath = dir / "t.ini",
                               .winMajorVersion = 6});
    WriteFile(dir / "text.txt", text);
    form.OpenTextFile(dir / "text.txt");
    QApplication::processEvents();
    // Type a little over a lesson's worth, then start again from the top.
    const int span = std::min<int>(form.run().textLength - 1, 2000);
    for (auto _ : state) {
        if (!form.run().running || form.run().cursor >= span) {
            state.PauseTiming();
            form.StopClick();
            form.FormKeyDown('X');  // starts a new run at the first character
            QApplication::processEvents();
            state.ResumeTiming();
        }
        form.FormKeyPress(memo.CharAt(form.run().cursor));
        QApplication::processEvents();
        clock.Advance(100);
    }
}
BENCHMARK(Keystroke)->Arg(450)->Arg(5 << 20)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
