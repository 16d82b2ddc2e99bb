package main

import (
	"context"
	"encoding/base64"
	"encoding/json"
	"os"
	"path/filepath"
	"strings"
	"testing"

	"github.com/rclone/rclone/fs/rc"
)

func call(t *testing.T, method string, in map[string]interface{}) (map[string]interface{}, int) {
	t.Helper()
	input, err := json.Marshal(in)
	if err != nil {
		t.Fatal(err)
	}
	output, status := dispatch(method, string(input))
	reply := map[string]interface{}{}
	if err := json.Unmarshal([]byte(output), &reply); err != nil {
		t.Fatalf("%s: reply %q is not a JSON object", method, output)
	}
	return reply, status
}

func TestRefusesMethodsOutsideTheList(t *testing.T) {
	for _, method := range []string{"core/command", "core/quit", "config/dump", "config/get", "options/set", "rc/noop", "no/such"} {
		reply, status := call(t, method, map[string]interface{}{"command": "ls"})
		if status != 404 {
			t.Errorf("%s answered %d, not 404", method, status)
		}
		if _, echoed := reply["input"]; echoed {
			t.Errorf("%s echoed its input", method)
		}
	}
}

func TestAdmitsTheStopOfAJob(t *testing.T) {
	// Admitted, it runs: an unknown job is its own error, not a 404.
	reply, status := call(t, "job/stop", map[string]interface{}{"jobid": 999999})
	if status == 404 || !strings.Contains(reply["error"].(string), "job not found") {
		t.Errorf("job/stop answered %d %v", status, reply)
	}
}

func TestAPanicIsAnErrorReply(t *testing.T) {
	rc.Add(rc.Call{Path: "brimstow/test-panic", Fn: func(ctx context.Context, in rc.Params) (rc.Params, error) {
		panic("deliberate")
	}})
	allowed["brimstow/test-panic"] = true
	defer delete(allowed, "brimstow/test-panic")
	reply, status := call(t, "brimstow/test-panic", map[string]interface{}{})
	if status != 500 || !strings.Contains(reply["error"].(string), "deliberate") {
		t.Fatalf("a panic answered %d %v", status, reply)
	}
	if strings.Contains(reply["error"].(string), "goroutine") {
		t.Errorf("the reply carries the stack: %v", reply["error"])
	}
}

func TestErrorRepliesCarryNoPassword(t *testing.T) {
	// An fs that cannot be made: the error names it, with its password.
	in := map[string]interface{}{"fs": `:nosuchbackend,host="h",pass="c2VjcmV0LW9ic2N1cmVk":x`, "remote": "a"}
	reply, status := call(t, "operations/stat", in)
	if status == 200 {
		t.Fatalf("stat on an unknown back end succeeded: %v", reply)
	}
	if _, echoed := reply["input"]; echoed {
		t.Errorf("the error reply echoes the input: %v", reply)
	}
	text, _ := json.Marshal(reply)
	if strings.Contains(string(text), "c2VjcmV0LW9ic2N1cmVk") {
		t.Errorf("the error reply carries the password: %s", text)
	}
}

func TestRedactsEveryFormOfPassword(t *testing.T) {
	cases := map[string]string{
		`:smb,host=h,pass=abc:share`:           `:smb,host=h,pass=***:share`,
		`:smb,host=h,pass="a""b,c":share`:      `:smb,host=h,pass=***:share`,
		`:smb,pass='x y',user=u:share`:         `:smb,pass=***,user=u:share`,
		`{"type":"smb","pass":"abc\"d","x":1}`: `{"type":"smb","pass":"***","x":1}`,
		`no password here`:                     `no password here`,
	}
	for in, want := range cases {
		if got := redact(in); got != want {
			t.Errorf("redact(%q) = %q, want %q", in, got, want)
		}
	}
}

func TestRangedRead(t *testing.T) {
	dir := t.TempDir()
	content := []byte(strings.Repeat("0123456789", 5))
	if err := os.WriteFile(filepath.Join(dir, "f.bin"), content, 0o644); err != nil {
		t.Fatal(err)
	}
	read := func(offset, count interface{}) (map[string]interface{}, int) {
		in := map[string]interface{}{"fs": dir, "remote": "f.bin", "count": count}
		if offset != nil {
			in["offset"] = offset
		}
		return call(t, "brimstow/read", in)
	}
	reply, status := read(10, 100)
	data, _ := base64.StdEncoding.DecodeString(reply["data"].(string))
	if status != 200 || string(data) != string(content[10:]) {
		t.Errorf("read past the end: %d %q", status, data)
	}
	if reply, status := read(60, 10); status != 200 || reply["data"] != "" {
		t.Errorf("a read past the end: %d %v", status, reply)
	}
	for _, count := range []interface{}{0, -5} {
		if reply, status := read(0, count); status != 200 || len(reply) != 0 {
			t.Errorf("count %v: %d %v", count, status, reply)
		}
	}
	for name, params := range map[string][2]interface{}{
		"negative offset": {-1, 10},
		"count too large": {0, 33554433},
	} {
		if _, status := read(params[0], params[1]); status != 400 {
			t.Errorf("%s answered %d, not 400", name, status)
		}
	}
	if _, status := read(0, 33554432); status != 200 {
		t.Errorf("the largest count answered %d", status)
	}
	if _, status := call(t, "brimstow/read", map[string]interface{}{"fs": dir, "remote": "f.bin", "offset": 0}); status == 200 {
		t.Errorf("a read without count succeeded")
	}
	if _, status := call(t, "brimstow/read", map[string]interface{}{"fs": dir, "remote": "none.bin", "offset": 0, "count": 1}); status != 404 {
		t.Errorf("a missing file answered %d", status)
	}
}
