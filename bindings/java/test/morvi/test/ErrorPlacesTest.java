package morvi.test;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;
import java.util.Set;

import morvi.BadLexicalCastException;
import morvi.ModelData_Model;
import morvi.PLY_ErrorKind;
import morvi.PLY_ErrorPlace;
import morvi.PLY_Reader;

import static morvi.test.Check.check;
import static morvi.test.Check.checkEqual;
import static morvi.test.Check.checkThrows;

/**
 * The kind and place of a read's error as Java code gets them: every row of
 * the table of failing files that the C++ and tool tests read, and tokens
 * that no message could quote whole. Takes the folder of the table's files
 * (written at build time by tests/support/write_error_places.py) and the
 * plug-in's error kinds (tests/support/WriteErrorKinds.cpp); the token past
 * 2^31 bytes is read when MORVIPLY_TOKEN_PAST_2GIB is set. Exits with 1
 * when a case fails.
 */
public final class ErrorPlacesTest {
    private static final String HEADER = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n"
                                         + "property float y\nproperty float z\nend_header\n";
    private static Path places;
    private static Path kinds;
    private static Path scratch;

    private ErrorPlacesTest() {
    }

    public static void main(String[] args) throws Exception {
        places = Paths.get(args[0]);
        kinds = Paths.get(args[1]);
        scratch = Files.createTempDirectory("morviply-java-places");
        Map<String, Check.Case> cases = new LinkedHashMap<>();
        cases.put("every failing file of the table: its class, kind and every field of its place",
                  ErrorPlacesTest::tableRows);
        cases.put("each kind has a word of its own, Unknown the word \"error\"", ErrorPlacesTest::kindWords);
        cases.put("each kind has the name, value and words of the plug-in's", ErrorPlacesTest::kindNames);
        cases.put("an error the plug-in did not place keeps its plain class", ErrorPlacesTest::unplacedError);
        cases.put("a token with a NUL byte: the malformed value, quoted escaped",
                  () -> malformedToken("1 2\0\t 3\n", "\"2\\x00\\t\""));
        cases.put("a token of 20 MB: the malformed value, quoted by its start and length",
                  () -> malformedToken("1 " + "7".repeat(20 << 20) + "x 3\n", "(20971521 bytes)"));
        cases.put("a property name of 100 KiB: the message and the name carry its first bytes and its length",
                  ErrorPlacesTest::longPropertyName);
        if (System.getenv("MORVIPLY_TOKEN_PAST_2GIB") != null) {
            cases.put("a token past 2^31 bytes: the malformed value, quoted by its start and length",
                      ErrorPlacesTest::tokenPast2GiB);
        }
        int failures = Check.runCases(cases);
        try (var files = Files.list(scratch)) {
            files.forEach(path -> path.toFile().delete());
        }
        Files.delete(scratch);
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void tableRows() throws IOException {
        List<String> failures = new ArrayList<>();
        List<String> lines = Files.readAllLines(places.resolve("places.tsv"), StandardCharsets.UTF_8);
        lines.removeIf(String::isEmpty);
        List<String> columns = Arrays.asList(lines.get(0).split("\t", -1));
        for (String line : lines.subList(1, lines.size())) {
            List<String> values = Arrays.asList(line.split("\t", -1));
            Map<String, String> row = new LinkedHashMap<>();
            for (int i = 0; i < columns.size(); ++i) {
                row.put(columns.get(i), values.get(i));
            }
            String name = row.get("name") + " " + row.get("encoding");
            Throwable error = readError(places.resolve(row.get("file")));
            if (!(error instanceof PLY_ErrorPlace)) {
                failures.add(name + ": " + error);
                continue;
            }
            PLY_ErrorPlace place = (PLY_ErrorPlace) error;
            Map<String, String> actual = new LinkedHashMap<>();
            actual.put("binding_class", error.getClass().getSimpleName());
            actual.put("kind", place.Kind().Word());
            actual.put("header_line", text(place.HeaderLine()));
            actual.put("header_text", text(place.HeaderText()));
            actual.put("element", text(place.Element()));
            actual.put("record", text(place.Record()));
            actual.put("record_count", text(place.RecordCount()));
            actual.put("property", text(place.Property()));
            actual.put("property_name", text(place.PropertyName()));
            actual.put("property_type", text(place.PropertyType()));
            actual.put("line", text(place.Line()));
            actual.put("offset", text(place.Offset()));
            actual.forEach((column, value) -> {
                if (!value.equals(row.get(column))) {
                    failures.add(name + ": " + column + " expected <" + row.get(column) + ">, got <" + value + ">");
                }
            });
        }
        check(failures.isEmpty(), String.join("\n", failures));
        check(lines.size() > 1, "the table has rows");
    }

    private static void kindWords() {
        Set<String> words = new HashSet<>();
        for (PLY_ErrorKind kind : PLY_ErrorKind.values()) {
            check(words.add(kind.Word()), kind + ": a word of its own, not " + kind.Word());
            check(kind == PLY_ErrorKind.Unknown || !kind.Word().equals("error"), kind + ": a word of the plug-in");
        }
        checkEqual("error", PLY_ErrorKind.Unknown.Word(), "Unknown");
        checkEqual("data ends early", PLY_ErrorKind.DataEndsEarly.Word(), "DataEndsEarly");
    }

    // Matched by name, not by position: a managed kind in another place than
    // the plug-in's would give a host that catches it the errors of another.
    private static void kindNames() throws IOException {
        List<String> lines = Files.readAllLines(kinds, StandardCharsets.UTF_8);
        lines.removeIf(String::isEmpty);
        for (String line : lines) {
            String[] fields = line.split("\t", -1);
            PLY_ErrorKind kind = PLY_ErrorKind.valueOf(fields[1]);
            checkEqual(Integer.parseInt(fields[0]), kind.ordinal(), fields[1] + ": its value");
            checkEqual(fields[2], kind.Word(), fields[1] + ": its words");
        }
        checkEqual(lines.size(), PLY_ErrorKind.values().length, "the number of kinds");
    }

    private static void unplacedError() {
        try (ModelData_Model model = new ModelData_Model()) {
            IndexOutOfBoundsException error = checkThrows(IndexOutOfBoundsException.class, () -> model.Root(-1));
            check(!(error instanceof PLY_ErrorPlace), "no place: " + error.getClass());
        }
    }

    // The message of the malformed value that the body `body` after
    // HEADER raises holds `quote`, and is short whatever the token's length.
    private static void malformedToken(String body, String quote) throws IOException {
        Throwable error = readError(write("token.ply", HEADER + body));
        checkMalformedValue(error, quote, 102);
    }

    // A name of the header crosses as the plug-in bounds it: its first
    // bytes, escaped, with its length, the same text in the message and in
    // the place as in every other interface.
    private static void longPropertyName() throws IOException {
        String name = "y" + "\u00e9".repeat(50 << 10);
        String header = HEADER.replace("float y", "float " + name);
        Throwable error = readError(write("long-name.ply", (header + "1 x 3\n").getBytes(StandardCharsets.UTF_8)));
        check(error instanceof BadLexicalCastException, "the class: " + error);
        BadLexicalCastException malformed = (BadLexicalCastException) error;
        String bounded = "y" + "\\xc3\\xa9".repeat(19) + "\\xc3... (102401 bytes)";
        checkEqual(Optional.of(bounded), malformed.PropertyName(), "property name");
        String message = malformed.getMessage();
        check(message.startsWith("Element \"vertex\", record 1 of 1, property 2 \"" + bounded + "\"")
                  && message.length() < 1000,
              "the message with the bounded name: " + message);
        checkEqual(OptionalInt.of(2), malformed.Property(), "property");
    }

    // A sparse file: the body is 2^31 + 10 zero bytes, which no separator
    // ends and which take no disk space.
    private static void tokenPast2GiB() throws IOException {
        Path file = write("past-2GiB.ply", HEADER);
        long tokenSize = (1L << 31) + 10;
        try (RandomAccessFile body = new RandomAccessFile(file.toFile(), "rw")) {
            body.setLength(HEADER.length() + tokenSize);
        }
        try {
            checkMalformedValue(readError(file), "(" + tokenSize + " bytes)", 100);
        } finally {
            Files.delete(file);
        }
    }

    private static void checkMalformedValue(Throwable error, String quote, long offset) {
        check(error instanceof BadLexicalCastException, "the class: " + error);
        BadLexicalCastException malformed = (BadLexicalCastException) error;
        check(malformed.getMessage().contains(quote), "the message quotes " + quote + ": " + malformed.getMessage());
        check(malformed.getMessage().length() < 400, "a short message: " + malformed.getMessage().length());
        checkEqual(PLY_ErrorKind.MalformedValue, malformed.Kind(), "kind");
        checkEqual(OptionalLong.of(offset), malformed.Offset(), "offset");
    }

    private static Throwable readError(Path file) {
        try (PLY_Reader reader = new PLY_Reader()) {
            return checkThrows(RuntimeException.class, () -> reader.ReadFile(file.toString()));
        }
    }

    private static String text(OptionalLong value) {
        return value.isPresent() ? Long.toString(value.getAsLong()) : "-";
    }

    private static String text(OptionalInt value) {
        return value.isPresent() ? Integer.toString(value.getAsInt()) : "-";
    }

    private static String text(Optional<String> value) {
        return value.orElse("-");
    }

    private static Path write(String name, String text) throws IOException {
        return write(name, text.getBytes(StandardCharsets.ISO_8859_1));
    }

    private static Path write(String name, byte[] bytes) throws IOException {
        return Files.write(scratch.resolve(name), bytes);
    }
}
