
namespace {

// Random texts built of the characters that matter to the reader (quotes,
// separators, line ends, digits, exponents, bytes above 127): the reader
// never keeps more than it may, and every value it keeps is finite.
TEST(CsvTable, RandomTextsKeepTheLimitsAndOnlyFiniteValues) {
  const std::string alphabet = "0123456789.-+eE,;\t\"\r\n xNa\xC3\xA9\x80\xFF";
  std::mt19937 random(5);
  for (int run = 0; run < 3000; ++run) {
    std::string text;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const int maxRows = 1 + static_cast<int>(random() % 5), maxColumns = 1 + static_cast<int>(random() % 4);
    const CsvTable t = ParseCsvTable(text, maxRows, maxColumns);
    ASSERT_LE(static_cast<int>(t.Rows.size()), maxRows) << text;
    ASSERT_LE(t.Labels.size(), static_cast<size_t>(maxColumns));
    for (const std::string& label : t.Labels) ASSERT_LE(label.size(), static_cast<size_t>(LabelLimit));
    int bad = 0;
    for (const auto& row : t.Rows) {
      ASSERT_LE(static_cast<int>(row.size()), maxColumns);
      for (const CsvCell& c : row) {
        ASSERT_TRUE(std::isfinite(c.Value)) << text;
        ASSERT_LE(std::fabs(c.Value), HugeLimit);
        bad += !c.Good;
      }
    }
    ASSERT_EQ(bad, t.BadCells) << text;
  }
}

}  // namespace
