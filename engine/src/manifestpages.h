#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// The rows of a damaged file list's Files table read from the pages of the
// file itself, where SQLite gives up on the table: every leaf page of the
// table that is whole gives its rows, whether its table's root still
// reaches it or not (a damaged root or interior page, a file cut short).
// The file is read in two passes in page order, plus the pages the table's
// tree names and the overflow pages of its rows, each once: the time grows
// with the file's size alone, whatever its pages say.
//
// A leaf that the root reaches, whose rows lie in the row id range its
// parents give it, is the table's; its rows come first, in row id order.
// Any other leaf page whose records have the Files table's layout (a file
// id of 40 hexadecimal digits, domain and path texts, integer flags, a
// property blob) gives its rows after them: those the damaged pages above
// it cut off, and stale copies of rows (pages on the freelist last). Each
// file id is given once, the first time it is met. Rows are only read
// where a page's cell pointers name them; free blocks are not searched.
class CManifestPages
{
public:
    // Where the columns stand in the table's records; -1 where it lacks one.
    struct Layout
    {
        int columns = 0;
        int fileId = -1;
        int domain = -1;
        int relativePath = -1;
        int flags = -1;
        int file = -1;
    };

    // One value of a row as its record holds it.
    struct Value
    {
        int type = 0; // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
        int64_t integer = 0;
        double real = 0;
        std::string bytes; // a text in the file's encoding, or a blob
    };

    // Takes one row; false when it could not, which ends the read.
    using RowSink = std::function<bool(int64_t rowid, const std::vector<Value> &values)>;

    enum class Result
    {
        Read,
        Stopped, // the stop flag was set
        Failed,  // no database file whose pages can be told apart, or the sink failed
    };

    // rootPage is the Files table's, otherRoots those of the file's other
    // tables: leaves they reach give no rows.
    CManifestPages(std::string file, int64_t rootPage, std::vector<int64_t> otherRoots, const Layout &layout,
                   const std::atomic<bool> *stopFlag);
    ~CManifestPages();
    CManifestPages(const CManifestPages &) = delete;
    CManifestPages &operator=(const CManifestPages &) = delete;

    Result Read(const RowSink &sink);

    // After Read: the pages of the file that could not be read (garbage,
    // zeroed, cut off, or not where the table's tree names them).
    uint64_t UnreadablePages() const { return m_unreadable; }
    // The rows given.
    uint64_t Rows() const { return m_rows; }
    // SQLITE_UTF8, SQLITE_UTF16LE or SQLITE_UTF16BE: how texts are written.
    int TextEncoding() const { return m_encoding; }

private:
    enum Kind : uint8_t
    {
        Unknown,
        TableInterior,
        TableLeaf,
        IndexPage,
        Overflow,
        Known, // the schema's first page, a pointer map page, the lock page, a freelist trunk
    };

    struct Page
    {
        Kind kind = Unknown;
        bool damaged = false;  // some of its cells cannot be read
        bool free = false;     // on the freelist
        bool bad = false;      // counted as not read
        uint32_t next = 0;     // its first four bytes: an overflow or trunk page's next
        uint32_t at = 0;       // its entry in m_interiors or m_leaves
    };

    struct Interior
    {
        uint32_t firstChild = 0; // in m_children
        uint32_t children = 0;
        uint32_t right = 0;
    };

    struct Leaf
    {
        int64_t lowest = 0;
        int64_t highest = 0;
        bool rows = false;
        bool reachable = false; // the Files table's root reaches it
        bool foreign = false;   // another table's root does
    };

    struct Child
    {
        uint32_t page;
        int64_t key;
    };

    struct OverflowHead
    {
        uint32_t page;  // the first overflow page
        uint32_t pages; // the pages its payload needs
        uint32_t from;  // the page of its cell
    };

    // What became of one row.
    enum class RowResult
    {
        Done,       // given, or its file id was given before
        Malformed,  // no record of the table's layout
        Cut,        // the overflow chain it needs is broken
        SinkFailed,
    };

    bool ReadHeader();
    bool ReadPages(uint32_t first, uint32_t count, std::vector<unsigned char> &buffer) const;
    void Classify(uint32_t number, const unsigned char *page);
    void MarkFreelist();
    void MarkOverflow();
    void WalkTable(std::vector<uint32_t> &leaves);
    void MarkOtherTables();
    Result GiveRows(uint32_t number, const unsigned char *page, bool reachable, const RowSink &sink);
    RowResult GiveRow(int64_t rowid, const unsigned char *local, uint64_t localSize, uint64_t payload, uint32_t head,
                      bool reachable, const RowSink &sink);
    // The payload of a cell beyond its local part; false when its chain is
    // broken, with what could be read of it in payload.
    bool ReadOverflow(uint32_t head, uint64_t size, std::string &payload);
    bool Stopped() const;

    std::string m_file;
    int m_fd = -1;
    int64_t m_rootPage;
    std::vector<int64_t> m_otherRoots;
    Layout m_layout;
    const std::atomic<bool> *m_stopFlag;

    uint32_t m_pageSize = 0;
    uint32_t m_usable = 0;
    uint32_t m_present = 0;  // whole pages in the file
    uint64_t m_counted = 0;  // pages the header counts, or those present
    uint32_t m_freelist = 0; // the first trunk page
    bool m_pointerMaps = false;
    int m_encoding = 1;

    std::vector<Page> m_pages; // by page number; [0] unused
    std::vector<Interior> m_interiors;
    std::vector<Child> m_children;
    std::vector<Leaf> m_leaves;
    std::vector<OverflowHead> m_overflowHeads;
    std::vector<bool> m_claimed;                                 // overflow pages a row read
    std::vector<unsigned char> m_overflowPage;
    std::vector<uint32_t> m_chain; // the overflow pages of the row being read
    std::unordered_set<std::string> m_fileIds;
    uint64_t m_unreadable = 0;
    uint64_t m_rows = 0;
};
