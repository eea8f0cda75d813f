/*
 * Describes record layouts as lists of field widths and turns them into tables of running offsets.
 * A TableBuilder collects the widths in field order, table() hands them to the FieldTable
 * constructor, which sums them, and the accessors at the end give out the finished tables. Order
 * matters throughout: a changed or inserted width moves the offset of every later field.
 */
#include "output/record_schema.hpp"

#include <initializer_list>

namespace fd {

namespace {

// Builds a table in field order: runs of equal widths and repeated groups.
struct TableBuilder {
    // Number of the table's first field: 3 for make_i13 and make_s13, 1 for the others.
    int first;
    std::vector<int> widths;
    explicit TableBuilder(int first_field) : first(first_field) {}
    FieldTable table() const { return {first, widths}; }
    // `count` fields of `width` each.
    TableBuilder& run(int count, int width) {
        for (int i = 0; i < count; ++i) widths.push_back(width);
        return *this;
    }
    TableBuilder& one(int width) { return run(1, width); }
    // `times` repetitions of the widths in `group`.
    TableBuilder& groups(int times, std::initializer_list<int> group) {
        for (int i = 0; i < times; ++i) widths.insert(widths.end(), group);
        return *this;
    }
    // `count` fields alternating a and b, starting with a.
    TableBuilder& alternate(int count, int a, int b) {
        // Even positions take a, so an odd count also ends on a: alternate(11, 50, 10) gives six
        // fields of 50 and five of 10, 350 in all.
        for (int i = 0; i < count; ++i) widths.push_back(i % 2 == 0 ? a : b);
        return *this;
    }
};

// 106 fields, 1673 wide in all.
FieldTable make_bsc() {
    TableBuilder b(1);
    b.one(6).one(7).one(11).run(3, 21).run(3, 30).run(5, 40).one(14).run(3, 30).one(2).one(12);
    b.run(4, 30).one(2).one(12).one(30);
    // The joint debtor's block.
    b.one(11).run(3, 30).run(5, 40).one(14).run(3, 30).one(2).one(12).run(4, 30).one(2).one(12);
    // Last field of the joint debtor's block, which repeats the widths of the first block from its
    // 11 on, without the three of 21. It covers fields 28 to 49 and is 583 wide.
    b.one(30);
    b.run(15, 1).one(40).run(15, 1).one(40).run(3, 30).run(2, 40).run(3, 30).run(15, 1);
    b.one(45).one(1);
    return b.table();
}

// 49 fields, 626 wide. The closing one(60).run(2, 10) amounts to a fourth 60 and 10 pair plus a
// single 10.
FieldTable make_mat() {
    TableBuilder b(1);
    b.one(4).run(5, 35).run(27, 1).one(10).one(8).one(10).run(2, 1).run(2, 50);
    b.groups(3, {60, 10}).one(60).run(2, 10);
    return b.table();
}

FieldTable make_inc() {
    TableBuilder b(1);
    // The alternation ends on a 50, so the first 10 of run(21, 10) continues its pattern and 20
    // more follow.
    b.one(6).one(7).run(5, 10).alternate(11, 50, 10).run(21, 10).groups(3, {20, 10});
    b.alternate(12, 50, 10).groups(12, {30, 20, 2}).run(4, 10);
    return b.table();
}

FieldTable make_exa() {
    TableBuilder b(1);
    // In alternate the first 11 is the count and the second a width: six fields of 11 and five of
    // 10 take 116.
    b.one(6).one(7).run(2, 20).run(2, 10).alternate(11, 11, 10).run(5, 50);
    b.groups(9, {40, 35, 35});
    return b.table();
}

// Numbering starts at 3, so the 92 fields end at 94. They take 1560, of which the fifteen groups
// of 52 take 780.
FieldTable make_i13() {
    TableBuilder b(3);
    b.run(20, 10).groups(3, {20, 10}).alternate(11, 50, 10).run(4, 10).one(50);
    b.groups(15, {30, 20, 2}).run(5, 10);
    return b.table();
}

// 74 fields, 833 wide; the sixty fields of 7 start at offset 413.
FieldTable make_pl() {
    TableBuilder b(1);
    b.one(35).run(3, 9).run(6, 1).one(3).one(2).one(240).one(100).run(60, 7);
    return b.table();
}

// 324 fields, 2319 wide; the 300 fields of 7 start at offset 219.
FieldTable make_plo() {
    TableBuilder b(1);
    b.one(2).one(3).run(2, 8).one(10).run(2, 7).run(2, 9).one(100).run(14, 4).run(300, 7);
    return b.table();
}

// The debtor's and the spouse's blocks of the chapter 13 statement share one layout.
void s13_person_block(TableBuilder& b) {
    // One block is 52 fields and 984 wide, so a field of the second block lies 52 numbers and 984
    // positions after its counterpart in the first. A width changed here changes both blocks and
    // moves all that follows them.
    b.one(14).run(5, 30).one(20).run(2, 2).run(4, 30).run(4, 1).run(6, 10).one(50).one(10);
    b.run(2, 40).one(10).groups(6, {40, 19, 9, 9});
}

// 199 fields, numbered 3 to 201, 4774 wide.
FieldTable make_s13() {
    TableBuilder b(3);
    s13_person_block(b);
    s13_person_block(b);
    b.one(40).one(10).one(40).one(10).run(15, 60);
    // The six groups take 183 each; the four after them lack the last two widths, 10 and 6, and
    // take 167 each.
    b.groups(6, {28, 28, 28, 28, 35, 20, 10, 6}).groups(4, {28, 28, 28, 28, 35, 20});
    b.run(4, 10);
    return b.table();
}

// 14 fields, 269 wide.
FieldTable make_exp() {
    TableBuilder b(1);
    b.one(6).one(7).one(2).one(186).run(4, 10).run(4, 2).run(2, 10);
    return b.table();
}

FieldTable make_attorney() {
    TableBuilder b(1);
    b.run(6, 40);
    return b.table();
}

FieldTable make_discls() {
    TableBuilder b(1);
    b.one(79);
    return b.table();
}

// 6 fields, 91 wide.
FieldTable make_setup() {
    TableBuilder b(1);
    b.one(1).one(60).run(2, 8).one(2).one(12);
    return b.table();
}

// 6 fields, 262 wide.
FieldTable make_court() {
    TableBuilder b(1);
    b.one(13).run(3, 30).one(35).one(124);
    return b.table();
}

// 35 fields, 580 wide: 40, then 210, 300 and 30.
FieldTable make_in2() {
    TableBuilder b(1);
    b.one(40).run(21, 10).groups(5, {50, 10}).run(3, 10);
    return b.table();
}

FieldTable make_esh() {
    TableBuilder b(1);
    b.one(40).run(2, 35).one(1).one(10).one(13);
    return b.table();
}

// 15 fields, 165 wide.
FieldTable make_in3() {
    TableBuilder b(1);
    b.one(6).one(7).run(2, 1).run(2, 20).run(4, 10).run(2, 20).run(3, 10);
    return b.table();
}

FieldTable make_pld() {
    TableBuilder b(1);
    b.run(3, 1);
    return b.table();
}

// 4 fields, 447 wide, nearly all of it in the last.
FieldTable make_answer() {
    TableBuilder b(1);
    b.one(1).run(2, 10).one(426);
    return b.table();
}

// Serves both free-text tables: they share the line count and differ only in the width passed in.
FieldTable make_free_text(int width) {
    TableBuilder b(1);
    b.run(rec::free_text::lines, width);
    return b.table();
}

FieldTable make_question_index() {
    TableBuilder b(1);
    b.one(4).one(4).one(330);
    return b.table();
}

}  // namespace

// Keeps one offset more than there are widths, the last being the total: 6, 7 and 11 give 0, 6, 13
// and 24. The sums read widths_ because field_widths has been moved from by then.
FieldTable::FieldTable(int first, std::vector<int> field_widths)
    : first_(first), widths_(std::move(field_widths)) {
    offsets_.reserve(widths_.size() + 1);
    offsets_.push_back(0);
    for (const int w : widths_) offsets_.push_back(offsets_.back() + w);
}

// The local static is built once, at the first call, even if threads call together, and lasts
// until the program ends, so a caller may keep the reference. The accessors below follow the same
// pattern.
const FieldTable& bsc_table() {
    static const FieldTable t = make_bsc();
    return t;
}
const FieldTable& mat_table() {
    static const FieldTable t = make_mat();
    return t;
}
const FieldTable& inc_table() {
    static const FieldTable t = make_inc();
    return t;
}
const FieldTable& exa_table() {
    static const FieldTable t = make_exa();
    return t;
}
const FieldTable& i13_table() {
    static const FieldTable t = make_i13();
    return t;
}
const FieldTable& pl_table() {
    static const FieldTable t = make_pl();
    return t;
}
const FieldTable& plo_table() {
    static const FieldTable t = make_plo();
    return t;
}
const FieldTable& s13_table() {
    static const FieldTable t = make_s13();
    return t;
}
const FieldTable& exp_layout() {
    static const FieldTable t = make_exp();
    return t;
}
const FieldTable& attorney_layout() {
    static const FieldTable t = make_attorney();
    return t;
}
const FieldTable& discls_layout() {
    static const FieldTable t = make_discls();
    return t;
}

const FieldTable& setup_layout() {
    static const FieldTable t = make_setup();
    return t;
}
const FieldTable& court_layout() {
    static const FieldTable t = make_court();
    return t;
}
const FieldTable& esh_layout() {
    static const FieldTable t = make_esh();
    return t;
}
const FieldTable& in2_layout() {
    static const FieldTable t = make_in2();
    return t;
}
const FieldTable& in3_layout() {
    static const FieldTable t = make_in3();
    return t;
}
const FieldTable& pld_layout() {
    static const FieldTable t = make_pld();
    return t;
}
const FieldTable& answer_layout() {
    static const FieldTable t = make_answer();
    return t;
}
// Built from the same line count as ade_layout, so a field number means the same line in both.
const FieldTable& adn_layout() {
    static const FieldTable t = make_free_text(rec::free_text::adn_width);
    return t;
}
const FieldTable& ade_layout() {
    static const FieldTable t = make_free_text(rec::free_text::ade_width);
    return t;
}
const FieldTable& idx_layout() {
    static const FieldTable t = make_question_index();
    return t;
}

}  // namespace fd
