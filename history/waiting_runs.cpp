#include "history/waiting_runs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <utility>

#include "profiles/private_files.h"

namespace {

// A record: its payload's length (4 bytes) and checksum (8 bytes), then the payload, whose
// first byte says what it is.
constexpr char kRun = 'R';
constexpr char kRecorded = 'D';  // followed by how many runs of the file are recorded
constexpr std::size_t kHeader = 12;
constexpr std::uint32_t kLongest = 64u << 20;

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

class Writer {
  public:
    explicit Writer(char kind) { bytes_ += kind; }
    void Int(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>(v >> (8 * i));
    }
    void Real(double v) { Int(std::bit_cast<std::uint64_t>(v)); }
    void Text(std::string_view s) {
        Int(s.size());
        bytes_ += s;
    }
    void Tally(const KeyTally& t) {
        Int(t.hits);
        Int(t.misses);
        Int(t.timeMs);
        Int(t.timedHits);
    }
    // The record with its length and checksum.
    std::string Framed() const {
        std::string framed;
        const auto length = static_cast<std::uint32_t>(bytes_.size());
        for (int i = 0; i < 4; ++i) framed += static_cast<char>(length >> (8 * i));
        const std::uint64_t sum = Checksum(bytes_);
        for (int i = 0; i < 8; ++i) framed += static_cast<char>(sum >> (8 * i));
        return framed + bytes_;
    }

  private:
    std::string bytes_;
};

// Reads a payload; `ok` turns false at the first thing out of place, and stays so.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Int() {
        if (bytes_.size() - at_ < 8) return Fail();
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v |= std::uint64_t{static_cast<unsigned char>(bytes_[at_ + i])} << (8 * i);
        }
        at_ += 8;
        return v;
    }
    double Real() { return std::bit_cast<double>(Int()); }
    std::string Text() {
        const std::uint64_t n = Int();
        if (!ok || bytes_.size() - at_ < n) return std::string(Fail(), '\0');
        std::string s(bytes_.substr(at_, n));
        at_ += n;
        return s;
    }
    KeyTally Tally() { return {Int(), Int(), Int(), Int()}; }
    bool AtEnd() const { return at_ >= bytes_.size(); }
    // A count of things of at least `each` bytes, that the rest could hold.
    std::size_t Count(std::size_t each) {
        const std::uint64_t n = Int();
        return ok && n <= (bytes_.size() - at_) / each ? n : Fail();
    }
    template <typename Enum>
    Enum Choice(Enum last) {
        const std::uint64_t v = Int();
        return static_cast<Enum>(v <= static_cast<std::uint64_t>(last) ? v : Fail());
    }
    bool ok = true;

  private:
    std::size_t Fail() {
        ok = false;
        at_ = bytes_.size();
        return 0;
    }
    std::string_view bytes_;
    std::size_t at_ = 1;  // past the kind
};

// A layout is written as the number the first two always had (0 the US one, 1 the Russian
// one), any other as 2 and its id: runs that waited through an update read as they were.
void WriteLayout(Writer& w, Layout layout) {
    const std::string_view id = WordOf(layout);
    w.Int(id == "us" ? 0 : id == "ru" ? 1 : 2);
    if (id != "us" && id != "ru") w.Text(std::string(id));
}

Layout ReadLayout(Reader& in) {
    const std::uint64_t code = in.Int();
    const std::optional<Layout> layout = LayoutOf(code == 0   ? "us"
                                                  : code == 1 ? "ru"
                                                  : code == 2 ? in.Text()
                                                              : "");
    if (!layout) in.ok = false;
    return layout.value_or(Layout{});
}

std::string RunPayload(const FinishedRun& run) {
    Writer w(kRun);
    const RunRecord& r = run.record;
    w.Int(r.finishedAt.has_value());
    w.Int(static_cast<std::uint64_t>(r.finishedAt.value_or(0)));
    w.Text(r.profileKey);
    w.Int(static_cast<std::uint64_t>(r.source.kind));
    w.Text(r.source.course);
    w.Int(static_cast<std::uint64_t>(r.source.lesson));
    w.Text(r.source.fileName);
    w.Int(static_cast<std::uint64_t>(r.characters));
    w.Int(static_cast<std::uint64_t>(r.errors));
    w.Int(static_cast<std::uint64_t>(r.durationMs));
    w.Real(r.speedCpm);
    w.Real(r.errorPercent);
    w.Int(static_cast<std::uint64_t>(r.outcome));
    WriteLayout(w, r.layout);
    w.Int(run.figures.size());
    for (const RunFigures& f : run.figures) {
        WriteLayout(w, f.layout);
        w.Int(f.chars.size());
        for (const CharFigures& c : f.chars) {
            w.Int(c.expected);
            w.Tally(c.tally);
            w.Int(c.typedInstead.size());
            for (const auto& [typed, count] : c.typedInstead) {
                w.Int(typed);
                w.Int(count);
            }
        }
        w.Int(f.pairs.size());
        for (const PairStats& p : f.pairs) {
            w.Int(p.previous);
            w.Int(p.ch);
            w.Tally(p.tally);
        }
    }
    // After all the rest, so that a run written before the switches were kept reads as it was.
    for (const RunFigures& f : run.figures) w.Tally(f.switches);
    return w.Framed();
}

std::optional<FinishedRun> RunOf(std::string_view payload) {
    Reader in(payload);
    FinishedRun run;
    RunRecord& r = run.record;
    const bool dated = in.Int() != 0;
    const auto at = static_cast<std::int64_t>(in.Int());
    if (dated) r.finishedAt = at;
    r.profileKey = in.Text();
    r.source.kind = in.Choice(SourceKind::kDrill);
    r.source.course = in.Text();
    r.source.lesson = static_cast<int>(in.Int());
    r.source.fileName = in.Text();
    r.characters = static_cast<int>(in.Int());
    r.errors = static_cast<int>(in.Int());
    r.durationMs = static_cast<std::int64_t>(in.Int());
    r.speedCpm = in.Real();
    r.errorPercent = in.Real();
    r.outcome = in.Choice(RunOutcome::kImported);
    r.layout = ReadLayout(in);
    run.figures.resize(in.Count(24));
    for (RunFigures& f : run.figures) {
        f.layout = ReadLayout(in);
        f.chars.resize(in.Count(48));
        for (CharFigures& c : f.chars) {
            c.expected = static_cast<unsigned char>(in.Int());
            c.tally = in.Tally();
            c.typedInstead.resize(in.Count(16));
            for (auto& [typed, count] : c.typedInstead) {
                typed = static_cast<unsigned char>(in.Int());
                count = static_cast<std::uint32_t>(in.Int());
            }
        }
        f.pairs.resize(in.Count(48));
        for (PairStats& p : f.pairs) {
            p.previous = static_cast<unsigned char>(in.Int());
            p.ch = static_cast<unsigned char>(in.Int());
            p.tally = in.Tally();
        }
    }
    if (!in.AtEnd()) {
        for (RunFigures& f : run.figures) f.switches = in.Tally();
    }
    if (!in.ok) return std::nullopt;
    return run;
}

std::string RecordedPayload(std::size_t count) {
    Writer w(kRecorded);
    w.Int(count);
    return w.Framed();
}

// Writes all of `bytes` and makes them durable; false on any failure (the disk full).
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fdatasync(fd) == 0;
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string Prefix(const std::string& historyPath) { return historyPath + ".waiting-"; }

}  // namespace

namespace {

// The runs a file holds, and how many of them, from the first, are recorded.
struct Kept {
    std::vector<FinishedRun> runs;
    std::size_t recorded = 0;
};

Kept KeptIn(const std::string& bytes) {
    Kept kept;
    std::vector<FinishedRun>& runs = kept.runs;
    for (std::size_t at = 0; bytes.size() - at >= kHeader;) {
        std::uint32_t length = 0;
        std::uint64_t sum = 0;
        for (int i = 0; i < 4; ++i) {
            length |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
        }
        for (int i = 0; i < 8; ++i) {
            sum |= std::uint64_t{static_cast<unsigned char>(bytes[at + 4 + i])} << (8 * i);
        }
        if (length == 0 || length > kLongest || bytes.size() - at - kHeader < length) break;
        const std::string_view payload = std::string_view(bytes).substr(at + kHeader, length);
        if (Checksum(payload) != sum) break;  // cut short by a crash: what follows is lost
        at += kHeader + length;
        if (payload[0] == kRun) {
            std::optional<FinishedRun> run = RunOf(payload);
            if (!run) break;
            runs.push_back(std::move(*run));
        } else if (payload[0] == kRecorded) {
            Reader in(payload);
            const std::uint64_t count = in.Int();
            if (!in.ok || count > runs.size()) break;
            kept.recorded = count;
        } else {
            break;
        }
    }
    return kept;
}

}  // namespace

std::vector<FinishedRun> WaitingRunsOf(const std::string& bytes) {
    Kept kept = KeptIn(bytes);
    kept.runs.erase(kept.runs.begin(),
                    kept.runs.begin() + static_cast<std::ptrdiff_t>(kept.recorded));
    return std::move(kept.runs);
}

WaitingRunsFile::WaitingRunsFile(std::string historyPath) : historyPath_(std::move(historyPath)) {}

WaitingRunsFile::~WaitingRunsFile() {
    if (fd_ >= 0) ::close(fd_);  // the runs stay for the next start
}

bool WaitingRunsFile::Open() {
    if (!MakePrivateFolders(ParentFolder(historyPath_))) return false;
    // Another copy may take the file before it is locked here (it sees an empty file of no one's
    // and removes it): then a new one is made.
    for (int tries = 0; tries < 3; ++tries) {
        path_ = Prefix(historyPath_) + std::to_string(::getpid()) + "-" +
                std::to_string(static_cast<long long>(::time(nullptr))) + "-" +
                std::to_string(++made_);
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC,
                     kPrivateFileMode);
        if (fd_ < 0) return false;
        struct stat st {};
        if (::flock(fd_, LOCK_EX) == 0 && ::fstat(fd_, &st) == 0 && st.st_nlink > 0) {
            kept_ = recorded_ = 0;
            return true;
        }
        ::close(fd_);
        fd_ = -1;
    }
    return false;
}

bool WaitingRunsFile::Add(const FinishedRun& run) {
    if (fd_ < 0 && !Open()) return false;
    const off_t before = ::lseek(fd_, 0, SEEK_END);
    if (!WriteAll(fd_, RunPayload(run))) {
        // A record cut short would end the file's reading: what came after it would be lost.
        // Cutting a file shorter needs no space; should it fail all the same, the runs still
        // wait in memory, and only what follows the torn record is not read back at a start.
        if (before >= 0) {
            [[maybe_unused]] const int cut = ::ftruncate(fd_, before);
        }
        return false;
    }
    ++kept_;
    return true;
}

void WaitingRunsFile::Recorded(std::size_t count) {
    if (fd_ < 0 || count == 0) return;
    recorded_ = std::min(kept_, recorded_ + count);
    if (recorded_ == kept_) {
        ::unlink(path_.c_str());  // under the lock: no other copy takes it meanwhile
        ::close(fd_);
        fd_ = -1;
        return;
    }
    WriteAll(fd_, RecordedPayload(recorded_));
}

std::size_t WaitingRunsFile::RecordLeftBehind(RunSink& history) {
    namespace fs = std::filesystem;
    const std::string prefix = fs::path(Prefix(historyPath_)).filename().string();
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(ParentFolder(historyPath_), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            files.push_back(entry.path().string());
        }
    }
    std::size_t total = 0;
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat st {};
        // Held: its copy still runs (this copy's own among them). Unlinked: taken meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0 ||
            !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        const Kept kept = KeptIn(ReadAll(fd));
        try {
            for (std::size_t i = kept.recorded; i < kept.runs.size(); ++i) {
                history.RecordRun(kept.runs[i].record, kept.runs[i].figures);
                ++total;
                // Marked at once: a crash now must not have the run recorded twice.
                if (i + 1 < kept.runs.size()) WriteAll(fd, RecordedPayload(i + 1));
            }
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::unlink(path.c_str());
        ::close(fd);
    }
    return total;
}
