using System;
using morvi;

// Reads a PLY file and prints its point and polygon counts.
static class Counts {
  static int Main(string[] args) {
    try {
      using (PLY_Reader reader = new PLY_Reader())
      using (ModelData_Model model = new ModelData_Model()) {
        if (!reader.ReadFile(args[0])) {
          Console.Error.WriteLine(args[0] + ": cannot be opened");
          return 1;
        }
        reader.Transfer(model);
        using (ModelData_Part part = model.Root(0))
        using (ModelData_PolyRepresentation representation = part.Representation())
        using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
          Console.WriteLine(set.Points().Length / 3 + " points, " + set.VertexCounts().Length + " polygons");
        }
      }
      return 0;
    } catch (Exception error) when (error is PLY_PlacedError) {
      // Every error of a read that carries a place, whatever its class: its
      // kind, the header line where one fails, then the message, which names
      // the place in the body.
      PLY_ErrorPlace place = ((PLY_PlacedError) error).Place;
      string line = place.HeaderLine.HasValue
          ? ", header line " + place.HeaderLine + " `" + place.HeaderText + "`"
          : "";
      Console.Error.WriteLine(args[0] + ": " + place.Kind.Word() + line + ": " + error.Message);
      return 1;
    }
  }
}
