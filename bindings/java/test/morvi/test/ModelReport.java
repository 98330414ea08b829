package morvi.test;

import morvi.BadLexicalCastException;
import morvi.ModelData_IndexedTriangleSet;
import morvi.ModelData_Model;
import morvi.ModelData_Part;
import morvi.ModelData_PolyRepresentation;
import morvi.PLY_ReadError;
import morvi.PLY_Reader;
import morvi.Base_ProgressStatus;

/**
 * Reads each file given through the public classes and prints what the
 * model holds as one JSON object a line, with the keys and meanings of
 * morviply --json: "read", "error" (type and message), "points",
 * "polygons", "corners", "colors" and "bbox". With --cancel-at P each read
 * is cancelled when its progress reaches P percent.
 */
public final class ModelReport {
    private ModelReport() {
    }

    public static void main(String[] args) {
        int first = 0;
        Double cancelAt = null;
        if (args.length >= 2 && args[0].equals("--cancel-at")) {
            cancelAt = Double.valueOf(args[1]);
            first = 2;
        }
        for (int i = first; i < args.length; ++i) {
            System.out.println(report(args[i], cancelAt));
        }
    }

    private static String report(String path, Double cancelAt) {
        StringBuilder json = new StringBuilder("{\"file\":").append(quoted(path));
        try (PLY_Reader reader = new PLY_Reader();
             ModelData_Model model = new ModelData_Model();
             Base_ProgressStatus status = reader.ProgressStatus()) {
            if (cancelAt != null) {
                double at = cancelAt;
                status.SetObserver(value -> {
                    if (value >= at) {
                        status.Cancel();
                    }
                });
            }
            String error = "null";
            String read = "null";
            try {
                read = reader.ReadFile(path) ? "true" : "false";
            } catch (PLY_ReadError | BadLexicalCastException failure) {
                error = "{\"type\":" + quoted(failure.getClass().getName()) + ",\"message\":"
                        + quoted(failure.getMessage()) + "}";
            }
            reader.Transfer(model);
            json.append(",\"read\":").append(read).append(",\"error\":").append(error);
            appendModel(json, model);
        }
        return json.append('}').toString();
    }

    private static void appendModel(StringBuilder json, ModelData_Model model) {
        long points = 0, polygons = 0, corners = 0, colors = 0;
        double[] min = {Double.POSITIVE_INFINITY, Double.POSITIVE_INFINITY, Double.POSITIVE_INFINITY};
        double[] max = {Double.NEGATIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NEGATIVE_INFINITY};
        for (long root = 0; root < model.NumberOfRoots(); ++root) {
            try (ModelData_Part part = model.Root(root);
                 ModelData_PolyRepresentation representation = part.Representation();
                 ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                double[] xyz = set.Points();
                int[] vertexCounts = set.VertexCounts();
                int[] indices = set.Indices();
                points += xyz.length / 3;
                polygons += vertexCounts.length;
                corners += indices.length;
                colors += set.Colors().length / 4;
                for (int i = 0; i < xyz.length; ++i) {
                    // NaN is passed over, as fmin and fmax do.
                    if (!Double.isNaN(xyz[i])) {
                        min[i % 3] = Math.min(min[i % 3], xyz[i]);
                        max[i % 3] = Math.max(max[i % 3], xyz[i]);
                    }
                }
            }
        }
        json.append(",\"points\":").append(points).append(",\"polygons\":").append(polygons)
            .append(",\"corners\":").append(corners).append(",\"colors\":").append(colors).append(",\"bbox\":");
        if (points == 0) {
            json.append("null");
        } else {
            json.append('[').append(triple(min)).append(',').append(triple(max)).append(']');
        }
    }

    private static String triple(double[] values) {
        return "[" + number(values[0]) + "," + number(values[1]) + "," + number(values[2]) + "]";
    }

    // JSON has no infinities: they are written as morviply writes them.
    private static String number(double value) {
        if (Double.isInfinite(value)) {
            return value > 0 ? "\"inf\"" : "\"-inf\"";
        }
        return Double.toString(value);
    }

    private static String quoted(String text) {
        StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') {
                quoted.append('\\').append(c);
            } else if (c < 0x20 || c > 0x7e) {
                quoted.append(String.format("\\u%04x", (int) c));
            } else {
                quoted.append(c);
            }
        }
        return quoted.append('"').toString();
    }
}
