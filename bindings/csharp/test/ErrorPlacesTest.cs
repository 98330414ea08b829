namespace morvi.test {

using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using morvi;

// The kind and place of a read's error as C# code gets them: every row of
// the table of failing files that the C++ and tool tests read, and tokens
// that no message could quote whole. Takes the folder of the table's files
// (written at build time by tests/support/write_error_places.py) and the
// plug-in's error kinds (tests/support/WriteErrorKinds.cpp); the token past
// 2^31 bytes is read when MORVIPLY_TOKEN_PAST_2GIB is set.
static class ErrorPlacesTest {
  const string Header = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                        + "property float z\nend_header\n";
  static string places;
  static string kinds;
  static string scratch;

  static int Main(string[] args) {
    places = args[0];
    kinds = args[1];
    scratch = Path.Combine(Path.GetTempPath(), "morviply-csharp-places-" + Guid.NewGuid().ToString("N"));
    Directory.CreateDirectory(scratch);
    var cases = new List<KeyValuePair<string, Action>> {
      Case("every failing file of the table: its class, kind and every field of its place", TableRows),
      Case("each kind has a word of its own, Unknown the word \"error\"", KindWords),
      Case("each kind has the name, value and words of the plug-in's", KindNames),
      Case("an error the plug-in did not place keeps its plain class", UnplacedError),
      Case("a token with a NUL byte: the malformed value, quoted escaped",
           () => MalformedToken("1 2\0\t 3\n", "\"2\\x00\\t\"")),
      Case("a token of 20 MB: the malformed value, quoted by its start and length",
           () => MalformedToken("1 " + new string('7', 20 << 20) + "x 3\n", "(20971521 bytes)")),
      Case("a property name of 100 KiB: the message and the name carry its first bytes and its length",
           LongPropertyName),
    };
    if (Environment.GetEnvironmentVariable("MORVIPLY_TOKEN_PAST_2GIB") != null) {
      cases.Add(Case("a token past 2^31 bytes: the malformed value, quoted by its start and length", TokenPast2GiB));
    }
    try {
      return TestCheck.Run(cases);
    } finally {
      Directory.Delete(scratch, true);
    }
  }

  static KeyValuePair<string, Action> Case(string name, Action run) {
    return new KeyValuePair<string, Action>(name, run);
  }

  static void TableRows() {
    var failures = new List<string>();
    string[] lines = File.ReadAllLines(Path.Combine(places, "places.tsv"), Encoding.UTF8)
      .Where(line => line.Length > 0).ToArray();
    string[] columns = lines[0].Split('\t');
    foreach (string line in lines.Skip(1)) {
      string[] values = line.Split('\t');
      var row = new Dictionary<string, string>();
      for (int i = 0; i < columns.Length; ++i) {
        row[columns[i]] = values[i];
      }
      string name = row["name"] + " " + row["encoding"];
      Exception error = ReadError(Path.Combine(places, row["file"]));
      PLY_ErrorPlace place = (error as PLY_PlacedError)?.Place;
      if (place == null) {
        failures.Add(name + ": " + error);
        continue;
      }
      var actual = new Dictionary<string, string> {
        {"binding_class", error.GetType().Name},
        {"kind", place.Kind.Word()},
        {"header_line", Text(place.HeaderLine)},
        {"header_text", place.HeaderText ?? "-"},
        {"element", place.Element ?? "-"},
        {"record", Text(place.Record)},
        {"record_count", Text(place.RecordCount)},
        {"property", Text(place.Property)},
        {"property_name", place.PropertyName ?? "-"},
        {"property_type", place.PropertyType ?? "-"},
        {"line", Text(place.Line)},
        {"offset", Text(place.Offset)},
      };
      foreach (KeyValuePair<string, string> field in actual) {
        if (field.Value != row[field.Key]) {
          failures.Add(name + ": " + field.Key + " expected <" + row[field.Key] + ">, got <" + field.Value + ">");
        }
      }
    }
    TestCheck.True(failures.Count == 0, string.Join("\n", failures));
    TestCheck.True(lines.Length > 1, "the table has rows");
  }

  static void KindWords() {
    var words = new HashSet<string>();
    foreach (PLY_ErrorKind kind in Enum.GetValues(typeof(PLY_ErrorKind))) {
      TestCheck.True(words.Add(kind.Word()), kind + ": a word of its own, not " + kind.Word());
      TestCheck.True(kind == PLY_ErrorKind.Unknown || kind.Word() != "error", kind + ": a word of the plug-in");
    }
    TestCheck.Equal("error", PLY_ErrorKind.Unknown.Word(), "Unknown");
    TestCheck.Equal("data ends early", PLY_ErrorKind.DataEndsEarly.Word(), "DataEndsEarly");
  }

  // Matched by name, not by position: a managed kind in another place than
  // the plug-in's would give a host that catches it the errors of another.
  static void KindNames() {
    string[] lines = File.ReadAllLines(kinds, Encoding.UTF8).Where(line => line.Length > 0).ToArray();
    foreach (string line in lines) {
      string[] fields = line.Split('\t');
      PLY_ErrorKind kind;
      TestCheck.True(Enum.TryParse(fields[1], out kind), fields[1] + ": a kind of PLY_ErrorKind");
      TestCheck.Equal(int.Parse(fields[0]), (int) kind, fields[1] + ": its value");
      TestCheck.Equal(fields[2], kind.Word(), fields[1] + ": its words");
    }
    TestCheck.Equal(lines.Length, Enum.GetValues(typeof(PLY_ErrorKind)).Length, "the number of kinds");
  }

  static void UnplacedError() {
    using (ModelData_Model model = new ModelData_Model()) {
      ArgumentOutOfRangeException error =
        TestCheck.Throws<ArgumentOutOfRangeException>(() => model.Root(-1).Dispose(), "Root(-1)");
      TestCheck.True(!(error is PLY_PlacedError), "no place: " + error.GetType());
    }
  }

  // The message of the malformed value that `body` after Header raises
  // holds `quote`, and is short whatever the token's length.
  static void MalformedToken(string body, string quote) {
    CheckMalformedValue(ReadError(Write("token.ply", Encoding.ASCII.GetBytes(Header + body))), quote, 102);
  }

  // A name of the header crosses as the plug-in bounds it: its first bytes,
  // escaped, with its length, the same text in the message and in the place
  // as in every other interface.
  static void LongPropertyName() {
    string name = "y" + new string('\u00e9', 50 << 10);
    string header = Header.Replace("float y", "float " + name);
    Exception error = ReadError(Write("long-name.ply", Encoding.UTF8.GetBytes(header + "1 x 3\n")));
    BadLexicalCastException malformed = error as BadLexicalCastException;
    TestCheck.True(malformed != null, "the class: " + error.GetType());
    string bounded = "y" + string.Concat(Enumerable.Repeat("\\xc3\\xa9", 19)) + "\\xc3... (102401 bytes)";
    TestCheck.Equal(bounded, malformed.Place.PropertyName, "property name");
    string message = malformed.Message;
    TestCheck.True(message.StartsWith("Element \"vertex\", record 1 of 1, property 2 \"" + bounded + "\"",
                                      StringComparison.Ordinal) && message.Length < 1000,
                   "the message with the bounded name: " + message);
    TestCheck.Equal(2, malformed.Place.Property, "property");
  }

  // A sparse file: the body is 2^31 + 10 zero bytes, which no separator
  // ends and which take no disk space.
  static void TokenPast2GiB() {
    string file = Write("past-2GiB.ply", Encoding.ASCII.GetBytes(Header));
    long tokenSize = (1L << 31) + 10;
    using (FileStream stream = new FileStream(file, FileMode.Open)) {
      stream.SetLength(Header.Length + tokenSize);
    }
    try {
      CheckMalformedValue(ReadError(file), "(" + tokenSize + " bytes)", 100);
    } finally {
      File.Delete(file);
    }
  }

  static void CheckMalformedValue(Exception error, string quote, ulong offset) {
    BadLexicalCastException malformed = error as BadLexicalCastException;
    TestCheck.True(malformed != null, "the class: " + error.GetType());
    TestCheck.True(malformed.Message.Contains(quote), "the message quotes " + quote + ": " + malformed.Message);
    TestCheck.True(malformed.Message.Length < 400, "a short message: " + malformed.Message.Length);
    TestCheck.Equal(PLY_ErrorKind.MalformedValue, malformed.Place.Kind, "kind");
    TestCheck.Equal(offset, malformed.Place.Offset, "offset");
  }

  static Exception ReadError(string file) {
    using (PLY_Reader reader = new PLY_Reader()) {
      return TestCheck.Throws<Exception>(() => reader.ReadFile(file), "ReadFile");
    }
  }

  static string Text<T>(T? value) where T : struct {
    return value.HasValue ? value.Value.ToString() : "-";
  }

  static string Write(string name, byte[] bytes) {
    string file = Path.Combine(scratch, name);
    File.WriteAllBytes(file, bytes);
    return file;
  }
}

}
