import morvi.ModelData_IndexedTriangleSet;
import morvi.ModelData_Model;
import morvi.ModelData_Part;
import morvi.ModelData_PolyRepresentation;
import morvi.PLY_ErrorPlace;
import morvi.PLY_Reader;

/** Reads a PLY file and prints its point and polygon counts. */
public class Counts {
    public static void main(String[] args) {
        try (PLY_Reader reader = new PLY_Reader(); ModelData_Model model = new ModelData_Model()) {
            if (!reader.ReadFile(args[0])) {
                System.err.println(args[0] + ": cannot be opened");
                System.exit(1);
            }
            reader.Transfer(model);
            try (ModelData_Part part = model.Root(0);
                 ModelData_PolyRepresentation representation = part.Representation();
                 ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                System.out.println(set.Points().length / 3 + " points, " + set.VertexCounts().length + " polygons");
            }
        } catch (RuntimeException error) {
            // Every error of a read that carries a place, whatever its class:
            // its kind, the header line where one fails, then the message,
            // which names the place in the body.
            if (!(error instanceof PLY_ErrorPlace)) {
                throw error;
            }
            PLY_ErrorPlace place = (PLY_ErrorPlace) error;
            String line = place.HeaderLine().isPresent()
                ? ", header line " + place.HeaderLine().getAsLong() + " `" + place.HeaderText().orElse("") + "`"
                : "";
            System.err.println(args[0] + ": " + place.Kind().Word() + line + ": " + error.getMessage());
            System.exit(1);
        }
    }
}
