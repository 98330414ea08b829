namespace morvi.test {

using System;
using System.Globalization;
using System.Text;
using morvi;

// Reads each file given through the public classes and prints what the model
// holds as one JSON object a line, with the keys and meanings of morviply
// --json: "read", "error" (type and message), "points", "polygons",
// "corners", "colors" and "bbox". With --cancel-at P each read is cancelled
// when its progress reaches P percent.
static class ModelReport {
  static int Main(string[] args) {
    int first = 0;
    double? cancelAt = null;
    if (args.Length >= 2 && args[0] == "--cancel-at") {
      cancelAt = double.Parse(args[1], CultureInfo.InvariantCulture);
      first = 2;
    }
    for (int i = first; i < args.Length; ++i) {
      Console.WriteLine(Report(args[i], cancelAt));
    }
    return 0;
  }

  static string Report(string path, double? cancelAt) {
    StringBuilder json = new StringBuilder("{\"file\":").Append(Quoted(path));
    using (PLY_Reader reader = new PLY_Reader())
    using (ModelData_Model model = new ModelData_Model())
    using (Base_ProgressStatus status = reader.ProgressStatus()) {
      if (cancelAt.HasValue) {
        double at = cancelAt.Value;
        status.SetObserver(value => {
          if (value >= at) {
            status.Cancel();
          }
        });
      }
      string error = "null";
      string read = "null";
      try {
        read = reader.ReadFile(path) ? "true" : "false";
      } catch (Exception failure) when (failure is PLY_ReadError || failure is BadLexicalCastException) {
        error = "{\"type\":" + Quoted(failure.GetType().FullName) + ",\"message\":" + Quoted(failure.Message) + "}";
      }
      reader.Transfer(model);
      json.Append(",\"read\":").Append(read).Append(",\"error\":").Append(error);
      AppendModel(json, model);
    }
    return json.Append('}').ToString();
  }

  static void AppendModel(StringBuilder json, ModelData_Model model) {
    long points = 0, polygons = 0, corners = 0, colors = 0;
    double[] min = { double.PositiveInfinity, double.PositiveInfinity, double.PositiveInfinity };
    double[] max = { double.NegativeInfinity, double.NegativeInfinity, double.NegativeInfinity };
    for (long root = 0; root < model.NumberOfRoots(); ++root) {
      using (ModelData_Part part = model.Root(root))
      using (ModelData_PolyRepresentation representation = part.Representation())
      using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
        double[] xyz = set.Points();
        points += xyz.Length / 3;
        polygons += set.VertexCounts().Length;
        corners += set.Indices().Length;
        colors += set.Colors().Length / 4;
        for (int i = 0; i < xyz.Length; ++i) {
          // NaN is passed over, as fmin and fmax do.
          if (!double.IsNaN(xyz[i])) {
            min[i % 3] = Math.Min(min[i % 3], xyz[i]);
            max[i % 3] = Math.Max(max[i % 3], xyz[i]);
          }
        }
      }
    }
    json.Append(",\"points\":").Append(points).Append(",\"polygons\":").Append(polygons)
      .Append(",\"corners\":").Append(corners).Append(",\"colors\":").Append(colors).Append(",\"bbox\":");
    if (points == 0) {
      json.Append("null");
    } else {
      json.Append('[').Append(Triple(min)).Append(',').Append(Triple(max)).Append(']');
    }
  }

  static string Triple(double[] values) {
    return "[" + Number(values[0]) + "," + Number(values[1]) + "," + Number(values[2]) + "]";
  }

  // JSON has no infinities: they are written as morviply writes them.
  static string Number(double value) {
    if (double.IsInfinity(value)) {
      return value > 0 ? "\"inf\"" : "\"-inf\"";
    }
    return value.ToString("R", CultureInfo.InvariantCulture);
  }

  static string Quoted(string text) {
    StringBuilder quoted = new StringBuilder("\"");
    foreach (char c in text) {
      if (c == '"' || c == '\\') {
        quoted.Append('\\').Append(c);
      } else if (c < 0x20 || c > 0x7e) {
        quoted.Append("\\u").Append(((int) c).ToString("x4"));
      } else {
        quoted.Append(c);
      }
    }
    return quoted.Append('"').ToString();
  }
}

}
